/*
 * Keeps a single banner view and reports its events to the log. LoadAd creates the view when there
 * is none and otherwise loads the next ad into the same one. The status object is switched on when
 * an ad has loaded and off when the view is destroyed.
 */
#include "Scripts/Ads/BannerViewController.h"

#include "Platform/Core/Log.h"

void BannerViewController::LoadAd()
{
    if (!_bannerView)
        CreateBannerView();
    core::log("Loading banner ad.");
    _bannerView->load(ads::Request());
}

void BannerViewController::CreateBannerView()
{
    core::log("Creating banner view.");
    // Without this the old view would lose its owner without being destroyed.
    if (_bannerView)
        DestroyAd();
    _bannerView = ads::BannerView::create(_adUnitId);
    // The handlers belong to the view, so each new one needs them again, and before its first
    // load.
    ListenToAdEvents();
    core::log("Banner view created.");
}

void BannerViewController::ShowAd()
{
    if (!_bannerView)
        return;
    core::log("Showing banner view.");
    _bannerView->show();
}

void BannerViewController::HideAd()
{
    if (!_bannerView)
        return;
    core::log("Hiding banner view.");
    _bannerView->hide();
}

void BannerViewController::DestroyAd()
{
    if (_bannerView) {
        core::log("Destroying banner view.");
        // The member is emptied before destroy runs, so the other methods already see no view.
        std::exchange(_bannerView, nullptr)->destroy();
    }
    // The field is optional in the scene, hence the test.
    if (AdLoadedStatus)
        AdLoadedStatus.setActive(false);
}

void BannerViewController::LogResponseInfo()
{
    if (_bannerView && !_bannerView->responseInfo().empty())
        core::log(_bannerView->responseInfo());
}

void BannerViewController::ListenToAdEvents()
{
    ads::BannerView::Events& events = _bannerView->events;
    events.loaded = [this] {
        core::log("Banner view loaded an ad with response : " + _bannerView->responseInfo());
        if (AdLoadedStatus)
            AdLoadedStatus.setActive(true);
    };
    events.failedToLoad = [this](const std::string& error) {
        core::logError("Banner view failed to load an ad with error : " + error);
        LoadAd();
    };
    events.paid = [](std::int64_t amount, const std::string& currency) {
        core::log("Banner view paid " + std::to_string(amount) + " " + currency + ".");
    };
    events.impressionRecorded = [] { core::log("Banner view recorded an impression."); };
    events.clicked = [] { core::log("Banner view was clicked."); };
    events.fullScreenOpened = [] { core::log("Banner view full screen content opened."); };
    events.fullScreenClosed = [this] {
        // The visitor is back from the ad, so the same view gets a fresh one.
        LoadAd();
        core::log("Banner view full screen content closed.");
    };
}
