/*
 * Starts the ads library and its first loads, and pays the player for watching a rewarded ad. Once
 * the library is ready, a short routine loads this ad and then the banner and the interstitial, if
 * their controllers exist. An ad that is shown calls GrantReward, and closing it loads the next.
 */
#include "Scripts/Ads/RewardedAdController.h"

#include "Platform/Core/Log.h"
#include "Scripts/Ads/BannerViewController.h"
#include "Scripts/Ads/InterstitialAdController.h"
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/GameManager.h"
#include "Scripts/DungChung/PlayerCreditScript.h"
#include "Scripts/DungChung/SnackBar.h"

namespace {

constexpr float Reward = 1'000'000;
constexpr double FirstLoadAfterSeconds = 0.1;

void GrantReward()
{
    // The balance is raised first, since both ways of saving below come after it.
    BienToanCuc::ConfigModels.Amount += Reward;

    bool shownAndSaved = false;
    if (PlayerCreditScript::instance)
        shownAndSaved = PlayerCreditScript::instance->UpdateCredit();
    else // the start screen has no balance label, but quitting there must not lose the reward
        GameManager::instance->UpdateConfig(BienToanCuc::ConfigModels);

    // The message names the amount only if UpdateCredit returned true; otherwise it just says that
    // the reward was granted.
    SnackBar::instance->SetMessage(shownAndSaved ? "Bạn nhận được phần thưởng 1,000,000"
                                                 : "Phần thưởng đã được cấp");
}

} // namespace

void RewardedAdController::start()
{
    ads::setRequestConfiguration({.testDeviceIds = AdTestDeviceIds});
    // The first loads wait for this callback, so none is asked for before the library is ready.
    ads::initialize([this] { startRoutine(LoadAdDelay()); });
    Instance = this;
}

scene::Routine RewardedAdController::LoadAdDelay()
{
    co_await scene::seconds(FirstLoadAfterSeconds);
    LoadAd();
    if (BannerViewController::Instance)
        BannerViewController::Instance->LoadAd();
    if (InterstitialAdController::Instance)
        InterstitialAdController::Instance->LoadAd();
}

void RewardedAdController::LoadAd()
{
    DestroyAd();
    ads::FullScreenAd::load(_adUnitId, ads::Request(), [this](const auto& ad, const auto& error) {
        // After a failure _rewardedAd stays null, and the next ShowAd tries again.
        if (ad && !error) {
            _rewardedAd = ad;
            RegisterEventHandlers(*ad);
        }
    });
}

void RewardedAdController::ShowAd()
{
    // ShowAd itself grants nothing: GrantReward is handed over for the ad to call.
    if (_rewardedAd && _rewardedAd->canShow())
        return _rewardedAd->show(GrantReward);
    // This ad is for a later request; the player is told that none is available now.
    LoadAd();
    SnackBar::instance->SetMessage("Bạn nhận được phần không có sẵn");
}

void RewardedAdController::DestroyAd()
{
    if (_rewardedAd)
        std::exchange(_rewardedAd, nullptr)->destroy();
}

void RewardedAdController::LogResponseInfo()
{
    if (_rewardedAd)
        core::log(_rewardedAd->responseInfo());
}

void RewardedAdController::RegisterEventHandlers(ads::FullScreenAd& ad)
{
    ad.events.fullScreenClosed = [this] { LoadAd(); };
}
