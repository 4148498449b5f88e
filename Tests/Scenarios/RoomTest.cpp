#include "Tests/Scenarios/Room.h"

#include <algorithm>
#include <csignal>
#include <set>

namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;

constexpr const char* RoomFailed = "Có lỗi trong quá trình xử lý";

std::multiset<std::string> namesOn(Device& device)
{
    std::multiset<std::string> names;
    for (int i = 0; i < device.count("PlayerNameManager"); ++i)
        names.insert(device.text("PlayerNameManager[" + std::to_string(i) + "].text"));
    return names;
}

bool comesToList(Device& device, const std::multiset<std::string>& names)
{
    return device.waitFor([&] { return namesOn(device) == names; });
}

/// The people on Tai and on Xiu, then their money.
using Crowd = std::array<int, 4>;

Crowd crowdOn(Device& joiner)
{
    const auto figure = [&](const std::string& label) {
        std::string digits = joiner.text(label);
        std::erase(digits, ',');
        return std::stoi(digits);
    };
    return {figure("TaiClientArea.RandomNguoi"), figure("XiuClientArea.RandomNguoi"),
            figure("TaiClientArea.RandomTien"), figure("XiuClientArea.RandomTien")};
}

/// The stake that a single-player table opened now would settle.
std::string carriedStake(Device& device)
{
    device.leave();
    device.openTable();
    device.bet("Tai", "0");
    return device.text("TaiAreaScript.MinhDatTaiText");
}

TEST_F(Room, FourDevicesPlayTheSameSteeredRoundsAndTheHostIsTheBank)
{
    Device& an = newJoiner("An");
    Device& binh = newJoiner("Bình");
    Device& chi = newJoiner("Chi");
    EXPECT_FALSE(an.shown("KetQuaControl"));
    EXPECT_EQ(host.property("KetQuaControl.random", "imageColor"), "#ffffff");

    struct Round {
        std::string side, button;
        std::array<float, 4> balances;
    };
    for (const Round& round :
         {Round{"Tai", "KetQuaControl.tai", {997'000, 1'001'000, 1'002'500, 999'500}},
          Round{"Xiu", "KetQuaControl.xiu", {1'000'000, 1'000'000, 1'000'000, 1'000'000}}}) {
        host.tap(round.button);
        EXPECT_EQ(host.property(round.button, "imageColor"), "#ff0000");
        betAndWait(an, "Tai", 1000);
        betAndWait(binh, "Tai", 2500);
        betAndWait(chi, "Xiu", 500);
        EXPECT_FALSE(chi.canBetOn("Tai"));
        EXPECT_EQ(host.text("TaiHostArea.tien"), "3,500");
        EXPECT_EQ(host.text("TaiHostArea.nguoi"), "2");

        playUntil(20);
        EXPECT_FALSE(an.canBetOn("Tai") || chi.canBetOn("Xiu"));
        playUntil(15);
        EXPECT_EQ(chi.property("XucXacManager.a1", "playing"), "true");

        playUntil(10);
        const auto* balance = round.balances.begin();
        for (Device& device : devices) {
            EXPECT_EQ(device.winner(), round.side);
            EXPECT_EQ(device.pips(), host.pips());
            EXPECT_TRUE(device.pulses(round.side));
            EXPECT_EQ(device.saved().Amount, *balance++);
        }

        playUntil(0);
        EXPECT_TRUE(chi.canBetOn("Tai"));
        EXPECT_EQ(chi.text("XiuClientArea.MinhDatXiuText"), "0");
        EXPECT_EQ(an.text("TaiClientArea.MinhDatTaiText"), "0");
        EXPECT_EQ(host.text("TaiHostArea.tien"), "0");
        for (Device& device : devices)
            EXPECT_FALSE(device.pulses(round.side));
    }
    EXPECT_EQ(host.property("KetQuaControl.tai", "imageColor"), "#ffffff");
}

TEST_F(Room, TheRandomButtonEndsTheSteering)
{
    host.tap("KetQuaControl.tai");
    host.tap("KetQuaControl.random");
    std::set<std::string> winners;
    for (int round = 0; round < 64 && winners.size() < 2; ++round) { // one side only: a chance of 1e-19
        host.advance(60);
        winners.insert(host.winner());
    }
    EXPECT_EQ(winners.size(), 2U);
}

TEST_F(Room, TheCrowdGrowsEachSecondUntilBettingClosesAndStartsAgainFromNothing)
{
    Device& joiner = newJoiner("An");
    playUntil(0);
    for (int round = 0; round < 5; ++round) { // enough draws to meet the ends of the ranges
        // The crowd arrives just after the clock, label by label.
        Crowd crowd{};
        ASSERT_TRUE(joiner.waitFor([&] { return crowdOn(joiner) == crowd; }));
        for (int secondsLeft = 59; secondsLeft >= 20; --secondsLeft) {
            playUntil(secondsLeft);
            Crowd growth{};
            ASSERT_TRUE(joiner.waitFor([&] {
                std::ranges::transform(crowdOn(joiner), crowd, growth.begin(), std::minus());
                return std::ranges::count(growth, 0) == 0;
            })) << "at "
                << secondsLeft << " it grew by " << testing::PrintToString(growth);
            const auto people = AllOf(Ge(1), Lt(20));
            const auto money = AllOf(Ge(500'000), Lt(20'000'000));
            ASSERT_THAT(growth, testing::ElementsAre(people, people, money, money));
            crowd = crowdOn(joiner);
        }
        playUntil(1);
        EXPECT_EQ(crowdOn(joiner), crowd);
        playUntil(0);
    }
}

TEST_F(Room, TheBetListShowsEachJoinerOnceUnderTheNameOfTheFirstBet)
{
    Device& an = newJoiner("An");
    Device& binh = newJoiner("Bình");
    betAndWait(binh, "Tai", 100);
    binh.rename("Bảy");
    betAndWait(an, "Tai", 5000);
    betAndWait(binh, "Tai", 250);

    host.tap("TaiHostArea.XemDatTai");
    EXPECT_FALSE(host.shown("XucXacManager"));
    EXPECT_EQ(host.text("ListPlayer.headertext"), "DANH SÁCH ĐẶT TÀI");
    EXPECT_EQ(host.count("ListItemScript"), 2);
    EXPECT_EQ(host.text("ListItemScript[0].playernameText"), "Bình");
    EXPECT_EQ(host.text("ListItemScript[0].cuadatText"), "TAI");
    EXPECT_EQ(host.text("ListItemScript[0].sotienText"), "350");
    EXPECT_EQ(host.text("ListItemScript[1].sotienText"), "5,000");
    host.tap("CloseListButton");
    EXPECT_TRUE(host.shown("XucXacManager"));

    host.tap("XiuHostArea.XemDatXiu");
    EXPECT_EQ(host.text("ListPlayer.headertext"), "DANH SÁCH ĐẶT XỈU");
    EXPECT_EQ(host.count("ListItemScript"), 0);
}

TEST_F(Room, EveryDeviceFollowsNamesArrivalsAndDepartures)
{
    Device& an = newJoiner("An");
    Device& binh = newJoiner("Bình");
    an.rename("<i>Ẩn</i>");
    host.rename("Cái");
    for (Device& device : devices)
        EXPECT_TRUE(comesToList(device, {"Cái", "<i>Ẩn</i>", "Bình"}));

    an.leave();
    EXPECT_EQ(an.count("PlayerNameManager"), 0);
    EXPECT_TRUE(comesToList(host, {"Cái", "Bình"}));
    EXPECT_TRUE(comesToList(binh, {"Cái", "Bình"}));
}

TEST_F(Room, AFullOrUnknownRoomIsRefusedAndALeaverFreesItsPlace)
{
    Device& first = newJoiner("An");
    newJoiner("Bình");
    newJoiner("Chi");
    Device& fifth = newDevice("Dũng");
    for (const std::string& typed : {code, std::string(), std::string("không")}) {
        EXPECT_FALSE(joinRoom(fifth, typed));
        EXPECT_EQ(fifth.message(), RoomFailed);
        EXPECT_EQ(fifth.text("EnterRoomCode.inputField"), typed);
        fifth.advance(3);
    }
    fifth.tap("EnterRoomCode.cancel");
    EXPECT_TRUE(fifth.shown("WelcomePanelScript"));

    first.leave();
    ASSERT_TRUE(comesToList(host, {"Chủ", "Bình", "Chi"}));
    std::string lowerCase = code;
    for (char& letter : lowerCase)
        letter = static_cast<char>(std::tolower(letter));
    ASSERT_TRUE(joinRoom(fifth, lowerCase));
    EXPECT_EQ(fifth.text("RoomCodeScript"), "Code: " + code);
}

TEST_F(Room, AJoinerWhoComesAfterBettingHasClosedWaitsForTheNextRound)
{
    playUntil(20);
    Device& late = newJoiner("An");
    EXPECT_FALSE(late.canBetOn("Tai") || late.canBetOn("Xiu"));
    EXPECT_NE(late.text("NetCountdown"), "00:20") << "a handler ran for a value that came with the object";

    playUntil(0);
    EXPECT_TRUE(late.canBetOn("Tai") && late.canBetOn("Xiu"));
}

TEST_F(Room, ABetThatReachesTheHostLateIsSettledButAfterTheDrawGoesBack)
{
    Device& atClosing = newJoiner("An");
    Device& beforeDraw = newJoiner("Bình");
    Device& afterDraw = newJoiner("Chi");
    host.tap("KetQuaControl.tai");
    // They run no frame from here until their taps, so they don't hear that betting has closed.
    for (Device* joiner : std::exchange(joiners, {}))
        joiner->type("TaiClientArea.StakeInput", "1000");

    playUntil(20);
    atClosing.tap("TaiClientArea.DatTaiButton");
    ASSERT_TRUE(host.comesToShow("TaiHostArea.tien", "1,000"));
    playUntil(11);
    beforeDraw.tap("TaiClientArea.DatTaiButton");
    ASSERT_TRUE(host.comesToShow("TaiHostArea.tien", "2,000"));
    playUntil(10);
    afterDraw.tap("TaiClientArea.DatTaiButton");
    EXPECT_TRUE(host.comesToLog("it came after the draw"));

    EXPECT_TRUE(atClosing.comesToShow("PlayerCreditScript", "1,001,000"));
    EXPECT_TRUE(beforeDraw.comesToShow("PlayerCreditScript", "1,001,000"));
    EXPECT_TRUE(afterDraw.comesToShow("PlayerCreditScript", "1,000,000"));
    EXPECT_EQ(host.text("TaiHostArea.nguoi"), "2");
    EXPECT_EQ(host.saved().Amount, 998'000);
}

TEST_F(Room, OnlyABetLeftBeforeTheDrawCarriesOverToTheTable)
{
    Device& early = newJoiner("An");
    Device& late = newJoiner("Bình");
    host.tap("KetQuaControl.tai");
    betAndWait(early, "Tai", 1000);
    betAndWait(late, "Tai", 1000);

    EXPECT_EQ(carriedStake(early), "1,000");
    joiners = {&late};
    playUntil(10);
    EXPECT_EQ(carriedStake(late), "0");
    EXPECT_EQ(host.saved().Amount, 998'000) << "the host pays for a winner who has left, too";

    // A stake that is brought into a room lasts until the reset there.
    early.leave();
    joiners.clear();
    admit(early);
    playUntil(0);
    EXPECT_EQ(carriedStake(early), "0");
}

TEST_F(Room, APayoutThatHasArrivedIsSavedWhenTheJoinerLeavesOrQuits)
{
    Device& leaver = newJoiner("An");
    Device& quitter = newJoiner("Bình");
    Device& witness = newJoiner("Chi");
    host.tap("KetQuaControl.xiu");
    betAndWait(leaver, "Xiu", 1000);
    betAndWait(quitter, "Xiu", 1000);

    joiners = {&witness}; // the other two run no frame
    playUntil(9);
    leaver.leave();
    quitter.quit();
    EXPECT_EQ(leaver.saved().Amount, 1'001'000);
    EXPECT_EQ(quitter.saved().Amount, 1'001'000);
}

TEST_F(Room, TheInterstitialComesAtTheSecondRoundEndAndEveryFifthAfter)
{
    Device& joiner = newJoiner("An");
    for (int round = 1; round <= 7; ++round) {
        playUntil(0);
        playUntil(59);
        const bool expected = round == 2 || round == 7;
        EXPECT_EQ(host.closeAd(), expected) << round;
        EXPECT_EQ(joiner.closeAd(), expected) << round;
    }
}

TEST_F(Room, WhenTheHostLeavesTheJoinerKeepsItsMoneyAndTheyCanSwapRoles)
{
    Device& other = newJoiner("An");
    host.leave();
    ASSERT_TRUE(other.waitFor([&] { return other.count("NetCountManager") == 0; }));
    other.bet("Tai", "1000");
    EXPECT_EQ(other.message(), "Nhập số tiền");
    EXPECT_THAT(other.log(), HasSubstr("The bet was not placed"));
    EXPECT_EQ(other.saved().Amount, 1'000'000);
    EXPECT_EQ(carriedStake(other), "0");

    other.leave();
    EXPECT_FALSE(joinRoom(host, code)) << "the room ends with its host";
    ASSERT_TRUE(joinRoom(host, hostRoom(other)));
    EXPECT_FALSE(host.shown("KetQuaControl"));
    ASSERT_TRUE(other.waitFor([&] { return other.count("PlayerNameManager") == 2; }));
    other.advance(41);
    EXPECT_TRUE(host.comesToShow("NetCountdown", "00:20"));
    EXPECT_FALSE(host.canBetOn("Tai"));
}

TEST_F(Room, AfterTheRelayDiesEveryoneCanLeaveAndHostAgainOnceItIsBack)
{
    Device& joiner = newJoiner("An");
    relay.kill();
    for (Device& device : devices)
        ASSERT_TRUE(device.comesToLog("The connection to the room has ended."));
    host.tap("TaiHostArea.XemDatTai");
    joiner.leave();
    host.leave();

    joiner.tap("WelcomePanelScript.Host");
    joiner.closeAd();
    EXPECT_TRUE(joiner.waitFor([&] { return joiner.message() == RoomFailed; }));
    EXPECT_FALSE(joiner.shown("LoadingPanelScript") || joiner.enabled("WelcomePanelScript.Host"));

    relay.restart();
    const std::string newCode = hostRoom(host);
    EXPECT_NE(newCode, code);
    EXPECT_TRUE(joinRoom(joiner, newCode));
}

TEST_F(Room, TheLoadingOverlayTakesEveryTapWhileTheRelayIsSilent)
{
    Device& waiting = newDevice("An");
    relay.process().signal(SIGSTOP);
    waiting.tap("WelcomePanelScript.Host");
    waiting.tap("Ad.close");
    waiting.tap("Ad.banner");

    EXPECT_TRUE(waiting.shown("LoadingPanelScript"));
    EXPECT_FALSE(waiting.shown("Ad.fullscreen"));
}

TEST(SignIn, WithNoRelayTheStartScreenSaysSoAndTheNextOneTriesAgain)
{
    support::RelayProcess relay;
    relay.kill();
    Device player({.relay = relay.address(), .settle = false});
    EXPECT_TRUE(player.waitFor([&] { return player.message() == "Không có kết nối mạng"; }));
    EXPECT_FALSE(player.enabled("WelcomePanelScript.Host") || player.enabled("WelcomePanelScript.Join"));

    relay.restart();
    player.openTable();
    player.leave();
    EXPECT_TRUE(player.waitFor([&] { return player.enabled("WelcomePanelScript.Join"); }));
}

TEST(SignIn, OneThatOutlastsItsStartScreenStillCounts)
{
    support::RelayProcess relay;
    relay.process().signal(SIGSTOP);
    Device player({.relay = relay.address(), .settle = false});
    player.openTable();
    relay.process().signal(SIGCONT);
    ASSERT_TRUE(player.comesToLog("Sign in anonymously succeeded!\nPlayerID: "));

    relay.kill();
    player.leave();
    EXPECT_TRUE(player.enabled("WelcomePanelScript.Host"));
}

} // namespace
