/*
 * Plays through the game's ads as a player meets them: rewarded videos, interstitials and the
 * banner. A device taps, bets and moves the game's time by exact amounts, and the tests then read
 * the screen, the log or the saved settings. A player begins with 1,000,000, and a rewarded ad
 * pays the same again after five seconds. Failures are provoked with the driver's ad-faults
 * command, which replaces the set of faults each time.
 */
#include "Tests/Scenarios/Device.h"

namespace {

using testing::HasSubstr;

void watchAdFrom(Device& player, const std::string& button)
{
    player.tap(button);
    player.tap("ConfirmAd.Yes");
    EXPECT_FALSE(player.shown("ConfirmAd"));
}

TEST(Ads, AWatchedAdPaysAMillionAndOneClosedEarlyNothing)
{
    Device player;
    player.openTable();
    watchAdFrom(player, "TopControlScript.VideoAd");
    player.advance(4);
    EXPECT_EQ(player.text("Ad.countdown"), "Nhận thưởng sau 1 giây");
    player.tap("Ad.close");

    watchAdFrom(player, "TopControlScript.VideoAd");
    // At 4.9 seconds the balance is still the initial million, which also proves that the ad
    // closed early paid nothing. The last tenth completes the five seconds.
    player.advance(4.9);
    EXPECT_EQ(player.balance(), "1,000,000");
    player.advance(0.1);
    EXPECT_FALSE(player.shown("Ad.fullscreen"));
    EXPECT_EQ(player.message(), "Bạn nhận được phần thưởng 1,000,000");
    EXPECT_EQ(player.balance(), "2,000,000");
    EXPECT_EQ(player.saved().Amount, 2'000'000);
}

TEST(Ads, ARewardOnTheStartScreenSurvivesARestart)
{
    Device player;
    watchAdFrom(player, "WelcomePanelScript.WatchAd");
    player.advance(5);
    EXPECT_EQ(player.message(), "Phần thưởng đã được cấp");

    // The new process has only the data folder to go by, so the reward must have been stored
    // before the table was opened.
    player.restart();
    player.openTable();
    player.advance(1);
    EXPECT_EQ(player.balance(), "2,000,000");
}

TEST(Ads, AnInterstitialCoversTheTableButNeverARewardedAd)
{
    Device player;
    // openTable() would close the interstitial, so the button is tapped directly. The bet beneath
    // the ad raises no error in the driver, but it must not cost anything.
    player.tap("WelcomePanelScript.SinglePlay");
    player.bet("Tai", "1000");
    EXPECT_EQ(player.saved().Amount, 1'000'000);
    player.tap("Ad.close");
    EXPECT_THAT(player.log(), HasSubstr("Interstitial ad full screen content closed.\n"
                                        "Destroying interstitial ad.\nLoading interstitial ad.\n"));

    // These 118 seconds and the five of the rewarded ad span the moment at which the next
    // interstitial is due. It has to fail and leave the reward intact.
    player.advance(118);
    watchAdFrom(player, "TopControlScript.VideoAd");
    player.advance(5);
    EXPECT_THAT(player.log(), HasSubstr("Interstitial ad failed to open full screen content with error : "));
    EXPECT_EQ(player.balance(), "2,000,000");
}

TEST(Ads, TheBannerGivesWayUntilTheEarliestMessagesTimeIsUp)
{
    Device player;
    player.openTable();
    EXPECT_TRUE(player.shown("Ad.banner"));
    // The empty stake brings up a message at 0 seconds and the excessive one replaces it at 1. At
    // 2.9 the second still shows, and at 3.0 it goes with the first one's time, only two seconds
    // old.
    player.bet("Tai", "");
    player.advance(1);
    player.bet("Tai", "2000000");
    player.advance(1.9);
    EXPECT_FALSE(player.shown("Ad.banner"));
    EXPECT_THAT(player.message(), HasSubstr("Số dư không đủ"));

    player.advance(0.1);
    EXPECT_EQ(player.message(), "");
    EXPECT_TRUE(player.shown("Ad.banner"));
}

TEST(Ads, TheBannerOpensAPageAndReloadsWhenItCloses)
{
    Device player;
    EXPECT_THAT(player.log(), HasSubstr("Creating banner view.\nBanner view created.\nLoading banner ad.\n"
                                        "Loading interstitial ad.\n"));
    player.tap("Ad.banner");
    EXPECT_TRUE(player.closeAd());
    EXPECT_THAT(player.log(), HasSubstr("Loading banner ad.\nBanner view full screen content closed.\n"));
    // The reload uses the existing view instead of creating another.
    EXPECT_EQ(player.timesLogged("Creating banner view."), 1);
}

TEST(Ads, WhileLoadsFailOnlyTheBannerRetriesAndItDoesNotSpin)
{
    // Settling would run the game long enough for ads to load, so the faults are set right after
    // launch. Waiting for the log then runs frames of no length, which keeps the ten seconds that
    // follow exact.
    Device player({.settle = false});
    player.run("ad-faults loads");
    ASSERT_TRUE(player.comesToLog("Sign-in failed"));
    player.advance(10);
    EXPECT_EQ(player.timesLogged("error: Banner view failed to load an ad with error : "), 9);
    EXPECT_EQ(player.timesLogged("error: Interstitial ad failed to load an ad with error : "), 1);

    // Without arguments the command clears the faults. No rewarded ad is ready at this moment, so
    // the first attempt ends in a message, and three seconds later both the banner and a rewarded
    // ad work.
    player.run("ad-faults");
    watchAdFrom(player, "WelcomePanelScript.WatchAd");
    EXPECT_EQ(player.message(), "Bạn nhận được phần không có sẵn");
    player.advance(3);
    EXPECT_TRUE(player.shown("Ad.banner"));
    watchAdFrom(player, "WelcomePanelScript.WatchAd");
    EXPECT_TRUE(player.shown("Ad.fullscreen"));
}

TEST(Ads, TheGameGoesOnWhenTheSdkNeitherStartsNorShows)
{
    Device player({.settle = false});
    player.run("ad-faults initialization shows");
    player.advance(5);
    EXPECT_EQ(player.timesLogged("Loading"), 0);

    player.tap("WelcomePanelScript.SinglePlay");
    // The first visit finds no interstitial and only then loads one. The second has one to show,
    // which fails because of the "shows" fault, and the table must be usable all the same.
    EXPECT_THAT(player.log(),
                HasSubstr("error: Interstitial ad is not ready yet.\nLoading interstitial ad."));
    player.leave();
    player.tap("WelcomePanelScript.SinglePlay");
    EXPECT_THAT(player.log(), HasSubstr("Interstitial ad failed to open full screen content"));
    EXPECT_FALSE(player.shown("Ad.fullscreen"));
    EXPECT_TRUE(player.canBetOn("Tai"));
}

} // namespace
