#include "Tests/Scenarios/Room.h"

#include <csignal>
#include <set>

namespace {

using testing::HasSubstr;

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
        EXPECT_FALSE(an.canBetOn("Tai"));
        EXPECT_NE(an.text("XiuClientArea.RandomTien"), "0");
        playUntil(15);
        EXPECT_EQ(chi.property("XucXacManager.a1", "playing"), "true");

        playUntil(10);
        EXPECT_EQ(host.winner(), round.side);
        const auto* balance = round.balances.begin();
        for (Device& device : devices) {
            const std::string area = round.side + (&device == &host ? "HostArea." : "ClientArea.");
            EXPECT_EQ(device.text("KetQuaScript.text"), host.text("KetQuaScript.text"));
            EXPECT_EQ(device.property(area + round.side + "TextHeader", "playing"), "true");
            EXPECT_EQ(device.saved().Amount, *balance++);
        }

        playUntil(0);
        EXPECT_TRUE(chi.canBetOn("Tai"));
        EXPECT_EQ(chi.text("XiuClientArea.MinhDatXiuText"), "0");
        EXPECT_TRUE(chi.comesToShow("XiuClientArea.RandomTien", "0"));
        EXPECT_EQ(host.text("TaiHostArea.tien"), "0");
    }
    EXPECT_EQ(host.property("KetQuaControl.tai", "imageColor"), "#ffffff");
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

TEST_F(Room, ABetThatReachesTheHostAfterTheDrawGoesBack)
{
    Device& slow = newJoiner("An");
    slow.type("TaiClientArea.StakeInput", "1000");
    host.advance(50);
    slow.tap("TaiClientArea.DatTaiButton"); // before it has run a frame

    EXPECT_TRUE(host.comesToLog("it came after the draw"));
    EXPECT_TRUE(slow.comesToShow("PlayerCreditScript", "1,000,000"));
    EXPECT_EQ(host.text("TaiHostArea.nguoi"), "0");
    EXPECT_EQ(host.saved().Amount, 1'000'000);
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
