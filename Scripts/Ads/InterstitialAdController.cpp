/*
 * Holds one full-screen ad at a time and gets the next one ready ahead of need. LoadAd discards
 * the ad it holds and asks for another, which arrives in OnLoad; there it is stored and given its
 * handlers. ShowAd shows it, and closing it starts the next load. The status object follows along,
 * on after a load and off after showing or destroying.
 */
#include "Scripts/Ads/InterstitialAdController.h"

#include "Platform/Core/Log.h"

void InterstitialAdController::ShowAdIfStarted()
{
    // Lets callers ask for an ad without checking whether this component exists.
    if (Instance)
        Instance->ShowAd();
}

void InterstitialAdController::LoadAd()
{
    // From here until OnLoad delivers, no ad is held, and a ShowAd in between finds nothing to
    // show.
    if (_interstitialAd)
        DestroyAd();
    core::log("Loading interstitial ad.");
    ads::FullScreenAd::load(_adUnitId, ads::Request(),
                            std::bind_front(&InterstitialAdController::OnLoad, this));
}

void InterstitialAdController::OnLoad(const std::shared_ptr<ads::FullScreenAd>& ad,
                                      const std::optional<std::string>& error)
{
    // A failed load ends here without another try; the next ShowAd finds no ad and loads again.
    if (error)
        return core::logError("Interstitial ad failed to load an ad with error : " + *error);
    if (!ad)
        return core::logError("Unexpected error: Interstitial load event fired with null ad and null error.");

    core::log("Interstitial ad loaded with response : " + ad->responseInfo());
    _interstitialAd = ad;
    RegisterEventHandlers(*ad);
    ShowLoadedStatus(true);
}

void InterstitialAdController::ShowAd()
{
    // An ad may be held and yet no longer be showable. LoadAd then destroys it before asking for
    // its successor.
    if (_interstitialAd && _interstitialAd->canShow()) {
        core::log("Showing interstitial ad.");
        _interstitialAd->show();
    } else {
        core::logError("Interstitial ad is not ready yet.");
        LoadAd();
    }
    ShowLoadedStatus(false);
}

void InterstitialAdController::DestroyAd()
{
    if (_interstitialAd) {
        core::log("Destroying interstitial ad.");
        std::exchange(_interstitialAd, nullptr)->destroy();
    }
    ShowLoadedStatus(false);
}

void InterstitialAdController::LogResponseInfo()
{
    if (_interstitialAd)
        core::log(_interstitialAd->responseInfo());
}

void InterstitialAdController::Test()
{
    core::log("Test");
}

void InterstitialAdController::RegisterEventHandlers(ads::FullScreenAd& ad)
{
    ad.events.paid = [](std::int64_t amount, const std::string& currency) {
        core::log("Interstitial ad paid " + std::to_string(amount) + " " + currency + ".");
    };
    ad.events.impressionRecorded = [] { core::log("Interstitial ad recorded an impression."); };
    ad.events.clicked = [] { core::log("Interstitial ad was clicked."); };
    ad.events.fullScreenOpened = [] { core::log("Interstitial ad full screen content opened."); };
    ad.events.fullScreenClosed = [this] {
        core::log("Interstitial ad full screen content closed.");
        LoadAd();
    };
    // A failure to open is only logged. The ad stays held, and canShow decides at the next ShowAd.
    ad.events.failedToOpen = [](const std::string& error) {
        core::logError("Interstitial ad failed to open full screen content with error : " + error);
    };
}

void InterstitialAdController::ShowLoadedStatus(bool loaded)
{
    if (AdLoadedStatus)
        AdLoadedStatus.setActive(loaded);
}
