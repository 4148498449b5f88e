/*
 * Plays the betting table through a Device and checks the screen and the saved wallet. The tests
 * move the clock themselves with advance, so each event has its exact second: the table takes bets
 * for 40 seconds, spins at 45, has a winner by 50 and resets at 60. Expected balances start from
 * the 1,000,000 of a new wallet. Where the draw matters, a test repeats rounds until the outcomes
 * it needs have come up.
 */
#include "Tests/Scenarios/Device.h"

#include "Platform/Core/NumberText.h"

#include <set>

namespace {

class Table : public testing::Test {
protected:
    // Each test gets a new Device with the table just opened, so its times count from the start of
    // a round.
    Table() { player.openTable(); }

    Device player;
};

class TableSide : public Table, public testing::WithParamInterface<std::string> {
protected:
    bool isPlaying(const std::string& name) { return player.property(name, "playing") == "true"; }
    std::string text(const std::string& field) { return player.text(side + "AreaScript." + field); }
    float crowd(const std::string& label) { return core::readNumber(text(label), {",", ".", "-"}).value(); }

    std::string side = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Each, TableSide, testing::Values("Tai", "Xiu"),
                         [](const auto& each) { return each.param; });

TEST_F(Table, ItFillsInAfterOneSecond)
{
    EXPECT_EQ(player.count("IconHistory"), 29);
    EXPECT_EQ(player.text("IconHistory[0].iconText"), "1");
    EXPECT_EQ(player.text("IconHistory.iconText"), "29");
    player.advance(0.99);
    EXPECT_EQ(player.count("XucXacManager"), 0);

    player.advance(0.01);
    EXPECT_TRUE(player.shown("XucXacManager"));
    EXPECT_EQ(player.text("CountDownScript"), "00:59");
    EXPECT_EQ(player.balance(), "1,000,000");
    EXPECT_EQ(player.text("PlayerNameScript"), "Đánh tài về xỉu");
}

TEST_P(TableSide, ARoundClosesSpinsDrawsAndResetsOnTime)
{
    player.bet(side, "1000");
    player.advance(39);
    EXPECT_TRUE(player.canBetOn(side));
    player.advance(1);
    // 40 seconds have passed, so 60 - 40 = 20 are left, and betting ends at this very second.
    EXPECT_EQ(player.text("CountDownScript"), "00:20");
    EXPECT_FALSE(player.canBetOn(side));

    player.advance(4);
    EXPECT_FALSE(isPlaying("XucXacManager.a1"));
    // Kept to show that the figure stands still from here through the reset and falls only when
    // the next round counts down.
    const float finalCrowd = crowd("RandomTien");
    EXPECT_GE(finalCrowd, 40e6);
    player.advance(1);
    EXPECT_TRUE(isPlaying("XucXacManager.a1") && isPlaying("XucXacManager.a3"));

    player.advance(5);
    EXPECT_FALSE(isPlaying("XucXacManager.a2"));
    const std::string winner = player.winner();
    EXPECT_TRUE(player.pulses(winner));
    EXPECT_FALSE(player.pulses(otherSide(winner)));

    player.advance(10);
    EXPECT_EQ(player.text("CountDownScript"), "00:00");
    EXPECT_TRUE(player.canBetOn("Tai") && player.canBetOn("Xiu"));
    EXPECT_EQ(text("StakeInput"), "0");
    EXPECT_EQ(text("MinhDat" + side + "Text"), "0");
    EXPECT_FALSE(player.pulses(winner));
    EXPECT_EQ(crowd("RandomTien"), finalCrowd);

    player.advance(1);
    EXPECT_EQ(player.text("CountDownScript"), "00:59");
    EXPECT_THAT(crowd("RandomTien"), testing::AllOf(testing::Ge(1e6), testing::Le(20e6)));
    EXPECT_LT(crowd("RandomNguoi"), 20);
}

TEST_F(Table, StakesAddUpAndLockTheOtherSide)
{
    player.bet("Xiu", "1,000");
    // The field still holds the stake, so tapping the button bets another 1,000.
    player.tap("XiuAreaScript.DatXiuButton");
    player.bet("Tai", "5");

    EXPECT_EQ(player.text("XiuAreaScript.MinhDatXiuText"), "2,000");
    EXPECT_EQ(player.balance(), "998,000");
    EXPECT_EQ(player.saved().Amount, 998'000);
    EXPECT_FALSE(player.canBetOn("Tai"));
}

TEST_F(Table, ABadStakeIsRefusedAndChangesNothing)
{
    // 1e39 is beyond a float's range, and 1000000 is the whole balance, which is one too many: the
    // stake of 999999 below is accepted.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"", "Nhập số tiền"},
        {"abc", "Nhập số tiền"},
        {"-5", "Nhập số tiền"},
        {"1e39", "Nhập số tiền"},
        {"1000000", "Số dư không đủ xem quảng cáo để nhận thêm"},
    };
    for (const auto& [stake, message] : cases) {
        player.advance(3);
        player.bet("Tai", stake);
        EXPECT_EQ(player.message(), message) << stake;
        EXPECT_EQ(player.saved().Amount, 1'000'000) << stake;
        EXPECT_TRUE(player.canBetOn("Xiu")) << stake;
    }

    // A stake of zero is accepted and locks the other side, but costs nothing, so 999999 still
    // leaves 1.
    player.bet("Tai", "0");
    EXPECT_FALSE(player.canBetOn("Xiu"));
    player.bet("Tai", "999999");
    EXPECT_EQ(player.balance(), "1");
}

TEST_F(Table, AWinPaysTwiceTheStakeAndALossNothing)
{
    std::set<std::pair<std::string, bool>> seen;
    float balance = 1'000'000;
    // Sides alternate until both have won and lost; a failure ends the loop, which otherwise has
    // no fixed length.
    for (std::string side = "Tai"; seen.size() < 4 && !HasFailure(); side = otherSide(side)) {
        player.bet(side, "1000");
        player.advance(60);
        player.closeAd();
        const bool won = player.winner() == side;
        // The stake is gone at the bet and a win pays 2,000 back, so the net change is 1,000
        // either way.
        balance += won ? 1000 : -1000;
        EXPECT_EQ(player.saved().Amount, balance);
        EXPECT_FALSE(player.pulses("Tai") || player.pulses("Xiu"));
        seen.emplace(side, won);
    }
}

TEST_F(Table, EverySecondRoundEndOfTheRunBringsAnInterstitial)
{
    // One round ends before leaving and three after it: the ad comes at the second and fourth, so
    // the count outlives the table.
    player.advance(60);
    EXPECT_FALSE(player.closeAd());
    player.leave();
    player.openTable();
    for (const bool expected : {true, false, true}) {
        player.advance(60);
        EXPECT_EQ(player.closeAd(), expected);
    }
}

TEST_F(Table, ABetLeftBeforeTheDrawIsSettledOnceAtTheNextTable)
{
    float balance = 1'000'000;
    for (std::set<bool> seen; seen.size() < 2 && !HasFailure();) {
        player.bet("Tai", "1000");
        player.leave();
        player.openTable();
        player.advance(50);
        const bool won = player.winner() == "Tai";
        balance += won ? 1000 : -1000;
        seen.insert(won);

        // Left between the draw and the reset, so the next table must find no bet.
        player.leave();
        player.openTable();
        // A zero stake makes the table show its total for the side without changing the balance; a
        // bet still kept would show as 1,000.
        player.bet("Tai", "0");
        EXPECT_EQ(player.text("TaiAreaScript.MinhDatTaiText"), "0");
        EXPECT_EQ(player.saved().Amount, balance);
    }
}

TEST(Cultures, MoneyIsWrittenAndReadByTheSystemsCulture)
{
    // 1,000,000 - 1,000.5 = 998,999.5, which a float holds exactly. The escape takes four hex
    // digits, so the zeros after 202F are text.
    const std::array<std::array<const char*, 3>, 4> cases{{
        {"C", "1,000.5", "998,999.5"},
        {"en_US.UTF-8", "1,000.5", "998,999.5"},
        {"vi_VN.UTF-8", "1.000,5", "998.999,5"},
        {"fr_FR.UTF-8", "1\u202F000,5", "998\u202F999,5"},
    }};
    for (const auto& [locale, stake, balance] : cases) {
        Device player({.locale = locale});
        player.openTable();
        player.bet("Tai", stake);
        EXPECT_EQ(player.text("TaiAreaScript.MinhDatTaiText"), stake);
        EXPECT_EQ(player.balance(), balance);
        EXPECT_EQ(player.saved().Amount, 998'999.5);
    }
}

} // namespace
