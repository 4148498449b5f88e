/*
 * Loads an ad for one showing and passes on what happens to its page as events. Refusals and the
 * opened event go through reportAfter(), so that show() does not raise them itself.
 */
#include "Platform/Ads/FullScreenAd.h"

#include "Platform/Ads/AdLayer.h"

namespace ads {

void FullScreenAd::load(const std::string& unitId, Request, LoadHandler handler)
{
    serve(unitId, [handler = std::move(handler)](std::optional<ServedAd> ad, const std::string& error) {
        if (ad)
            handler(std::make_shared<FullScreenAd>(std::move(*ad)), std::nullopt);
        else
            handler(nullptr, error);
    });
}

void FullScreenAd::show(std::function<void()> onReward)
{
    // The page's callbacks share ownership, so the ad outlives a caller that drops it.
    const auto self = shared_from_this();
    const auto refuse = [&](const char* reason) {
        reportAfter(0, [self, reason] { self->subscribed().failedToOpen(reason); });
    };
    if (spent_ || faults().shows)
        return refuse("the ad can't be shown");

    // If the layer refuses the page, spent_ stays false and the ad can be tried again later.
    spent_ = AdLayer::instance->open({
        .content = ad_.content,
        .onClick = [self] { self->subscribed().clicked(); },
        .onClose = [self] { self->subscribed().fullScreenClosed(); },
        .onReward = std::move(onReward),
    });
    if (!spent_)
        return refuse("another ad is on the screen");

    reportAfter(0, [self] {
        self->subscribed().fullScreenOpened();
        reportImpression(self->subscribed());
    });
}

void FullScreenAd::destroy()
{
    spent_ = true;
    events = {};
}

} // namespace ads
