// Device itself fails these tests on a crash, a leak or an error that the frame loop had to catch.

#include "Tests/Scenarios/Room.h"

#include <random>

namespace {

// A repeatable source of choices: the same seed gives the same draws in the same order.
class Chance {
public:
    std::size_t below(std::size_t end) { return engine_() % end; }

    // Gives a copy, so the choices may be a temporary, as the list of times to advance is.
    template <class Choices>
    auto oneOf(const Choices& choices)
    {
        return choices[below(std::size(choices))];
    }

private:
    // Adding 0U makes the signed seed unsigned, as braces refuse a narrowing conversion.
    std::mt19937 engine_{testing::UnitTest::GetInstance()->random_seed() + 0U}; // --gtest_random_seed
};

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

// A repeated name is drawn more often: CloseButton has four entries to one for Ad.banner.
const auto Buttons = wordsOf(R"(
    Ad.banner Ad.close Ad.fullscreen ConfirmAd.Yes ConfirmAd.No
    WelcomePanelScript.SinglePlay WelcomePanelScript.Host WelcomePanelScript.Join WelcomePanelScript.WatchAd
    EnterRoomCode.go EnterRoomCode.cancel PlayerNameScript SetPlayerName.save SetPlayerName.cance
    TopControlScript.LuatChoi TopControlScript.GioiThieu TopControlScript.VideoAd TopControlScript.Shop
    CloseButton CloseButton CloseButton CloseButton CloseButton[0] CloseListButton CloseListButton
    TabControls.TheDt TabControls.ChuyenKhoan TabControls.VatPham TabControls[0].VatPham
    MuaThe.NhaMang MuaThe.XacNhan ChuyenKhoanConten.XacNhan ShopItem ShopItem[0]
    TaiAreaScript.DatTaiButton XiuAreaScript.DatXiuButton TaiClientArea.DatTaiButton XiuClientArea.DatXiuButton
    TaiHostArea.XemDatTai XiuHostArea.XemDatXiu KetQuaControl.tai KetQuaControl.xiu KetQuaControl.random)");
const auto Fields = wordsOf(R"(
    TaiAreaScript.StakeInput XiuAreaScript.StakeInput TaiClientArea.StakeInput XiuClientArea.StakeInput
    EnterRoomCode.inputField SetPlayerName.inputField ChuyenKhoanConten.sotien ChuyenKhoanConten.taikhoan)");
// Written as a list, since the empty text and the one with a space would not survive wordsOf.
const std::vector<std::string> Texts{"",     "0",   "7",   "2500", "1,000.5", "-3",      "1e38",
                                     "1e-9", "NaN", "1 2", "Tài",  "<b>🎲",    "99999999"};

TEST_F(Room, ARandomPlayerBreaksNothingOnAnyScreen)
{
    constexpr int Moves = 100'000;
    Chance chance;
    Device& player = newDevice("Ngẫu");
    std::map<std::string, int> movesOn;

    const auto nextMove = [&]() -> std::string {
        // Draws are per thousand: a 40 falls between 25 and 70 and advances the clock, while 300
        // or more taps a button, which makes 70% of the tries.
        const std::size_t kind = chance.below(1000);
        if (kind < 15)
            return "tap TopControlScript.Swich";
        if (kind < 16)
            return "key space";
        if (kind < 25)
            return "choose MuaThe.MenhGia " + std::to_string(chance.below(6));
        if (kind < 70)
            return "advance " + chance.oneOf(wordsOf("0 0.3 1 5 17"));
        // The room's real code has to be offered, or the player would hardly ever get in as a
        // joiner.
        if (kind < 120)
            return "type EnterRoomCode.inputField " + code;
        if (kind < 300)
            return "type " + chance.oneOf(Fields) + " " + chance.oneOf(Texts);
        return "tap " + chance.oneOf(Buttons);
    };

    for (int move = 0; move < Moves;) {
        if (!player.attempt(nextMove()))
            continue; // not on this screen
        // The host's clock moves a second on every fourth move that counted, 25,000 seconds in
        // all; on the others it advances by 0.
        host.advance(move++ % 4 == 0 ? 1 : 0);
        for (const char* screen : {"WelcomePanelScript", "CountDownScript", "TaiHostArea", "TaiClientArea"})
            movesOn[screen] += player.count(screen);
    }
    std::cout << "seed " << testing::UnitTest::GetInstance()->random_seed() << ", moves by screen "
              << testing::PrintToString(movesOn) << '\n';
    // Each screen must have counted more than 1,000, so a run that got stuck on one of them
    // doesn't pass. A screen never shown is in the map with 0 and fails too.
    EXPECT_THAT(movesOn, testing::Each(testing::Pair(testing::_, testing::Gt(Moves / 100))));
}

class BusyRoom : public Room {
protected:
    BusyRoom()
    {
        for (const char* name : {"An", "Bình", "Chi"})
            newJoiner(name);
    }

    // Up to three bets of 1 to 1000 for each joiner, all on one side, since a bet locks the other.
    void betAtRandom()
    {
        for (Device* joiner : joiners) {
            const std::string side = chance.below(2) == 0 ? "Tai" : "Xiu";
            for (std::size_t bets = chance.below(4); bets > 0; --bets)
                betAndWait(*joiner, side, 1 + static_cast<int>(chance.below(1000)));
        }
    }

    void finishRound()
    {
        // The countdown stands at 59 after the last round, so going to 0 first makes sure that a
        // round is played out.
        playUntil(0);
        playUntil(59);
        for (Device* joiner : joiners)
            joiner->closeAd();
    }

    static void expectToPlayOnAlone(Device& device)
    {
        device.closeAd();
        device.leave();
        device.openTable();
        // Read after the table opens, so that whatever leaving the room did to the balance is not
        // counted against the bet.
        const float before = device.saved().Amount;
        device.bet("Tai", "10");
        EXPECT_EQ(device.saved().Amount, before - 10);
        device.leave();
    }

    Chance chance;
};

TEST_F(BusyRoom, NoMoneyIsMadeOrLostIn200Rounds)
{
    for (int round = 1; round <= 200; ++round) {
        betAtRandom();
        finishRound();
        float total = 0;
        for (Device& device : devices) {
            total += device.saved().Amount;
            ASSERT_EQ(device.text("KetQuaScript.text"), host.text("KetQuaScript.text"));
        }
        // Four wallets of 1,000,000; a float holds whole numbers exactly up to 16,777,216, so the
        // sum can be compared for equality.
        ASSERT_EQ(total, 4'000'000) << "after round " << round;
    }
}

TEST_F(BusyRoom, TheSurvivorsPlayOnWhenAJoinerTheHostAndTheRelayAreKilled)
{
    betAtRandom();
    joiners.back()->kill();
    // Taken off the list, as finishRound and the loops below talk to every joiner on it.
    joiners.pop_back();
    finishRound();

    betAtRandom();
    host.kill();
    for (Device* joiner : joiners) {
        ASSERT_TRUE(joiner->comesToLog("The connection to the room has ended."));
        expectToPlayOnAlone(*joiner);
    }

    ASSERT_TRUE(joinRoom(*joiners[1], hostRoom(*joiners[0])));
    relay.kill();
    for (Device* survivor : joiners) {
        // The 2 asks for a second such line, as the first was logged when the host was killed.
        ASSERT_TRUE(survivor->comesToLog("The connection to the room has ended.", 2));
        expectToPlayOnAlone(*survivor);
    }
}

} // namespace
