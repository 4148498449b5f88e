/*
 * Registers the ad layer's script, reports the end of start-up after a short delay and holds the
 * fault switches.
 */
#include "Platform/Ads/Ads.h"

#include "Platform/Ads/AdLayer.h"
#include "Platform/Ads/HouseAds.h"

namespace ads {

void registerScripts()
{
    scene::registerScript<AdLayer>("Ad");
}

void setRequestConfiguration(const RequestConfiguration&) {}

void initialize(std::function<void()> onComplete)
{
    constexpr double StartUpSeconds = 0.02;
    reportAfter(StartUpSeconds, [onComplete = std::move(onComplete)] {
        // Read after the delay, so a switch set meanwhile counts.
        if (!faults().initialization)
            onComplete();
    });
}

Faults& faults()
{
    static Faults switches;
    return switches;
}

} // namespace ads
