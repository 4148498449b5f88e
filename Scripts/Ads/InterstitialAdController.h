#pragma once

#include "Platform/Ads/FullScreenAd.h"
#include "Platform/Scene/Component.h"

/// Owns the full-screen ad that comes when a mode is entered and after some rounds.
class InterstitialAdController : public scene::Component {
public:
    static inline scene::Ref<InterstitialAdController> Instance;

    /// The game goes on without advertising.
    static void ShowAdIfStarted();

    void LoadAd();

    /// Returns at once. With no ad ready it loads one for the next caller; the request is not queued.
    void ShowAd();

    void DestroyAd();
    void LogResponseInfo();
    void Test();
    void RegisterEventHandlers(ads::FullScreenAd& ad);

private:
    static constexpr const char* _adUnitId = "house/interstitial";

    void bind(scene::Fields& fields) override { fields.bindOptional("AdLoadedStatus", AdLoadedStatus); }
    void start() override { Instance = this; }
    void OnLoad(const std::shared_ptr<ads::FullScreenAd>& ad, const std::optional<std::string>& error);
    void ShowLoadedStatus(bool loaded);

    scene::Object AdLoadedStatus;
    std::shared_ptr<ads::FullScreenAd> _interstitialAd;
};
