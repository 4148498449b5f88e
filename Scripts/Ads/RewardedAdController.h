#pragma once

#include "Platform/Ads/FullScreenAd.h"
#include "Platform/Scene/Component.h"

/// Starts the advertising SDK for the whole game, and owns the rewarded ad that tops up the balance.
/// Like the other two controllers it lives for the whole run, so the SDK's handlers may hold on to it.
class RewardedAdController : public scene::Component {
public:
    static inline scene::Ref<RewardedAdController> Instance;
    static inline std::vector<std::string> AdTestDeviceIds;

    /// Has all three controllers load their first ads.
    scene::Routine LoadAdDelay();

    /// A load that fails is silent, and is tried again only by the next ShowAd.
    void LoadAd();

    /// With no ad ready, it asks for one and tells the player.
    void ShowAd();

    void DestroyAd();
    void LogResponseInfo();
    void RegisterEventHandlers(ads::FullScreenAd& ad);

private:
    static constexpr const char* _adUnitId = "house/rewarded";

    void start() override;

    std::shared_ptr<ads::FullScreenAd> _rewardedAd;
};
