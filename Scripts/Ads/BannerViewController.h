#pragma once

#include "Platform/Ads/BannerView.h"
#include "Platform/Scene/Component.h"

/// Owns the banner at the bottom of the screen: one view, reloaded for the rest of the run.
class BannerViewController : public scene::Component {
public:
    static inline scene::Ref<BannerViewController> Instance;

    void LoadAd();
    void CreateBannerView();

    /// Both do nothing before the first load.
    void ShowAd();
    void HideAd();

    void DestroyAd();
    void LogResponseInfo();
    void ListenToAdEvents();

private:
    static constexpr const char* _adUnitId = "house/banner";

    void bind(scene::Fields& fields) override { fields.bindOptional("AdLoadedStatus", AdLoadedStatus); }
    void start() override { Instance = this; }

    scene::Object AdLoadedStatus;
    std::shared_ptr<ads::BannerView> _bannerView;
};
