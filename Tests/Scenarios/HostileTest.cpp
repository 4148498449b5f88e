// Peers on raw sockets that say what the game never would.

#include "Scripts/Multiplayer/NetworkString.h"
#include "Tests/Scenarios/Forgery.h"
#include "Tests/Scenarios/Room.h"
#include "Tests/Support/RawPeer.h"

#include <cfloat>
#include <cmath>

namespace {

using namespace forgery;
using core::Bytes;

/// The 39 bytes of a result: three rotations of three floats each, then the pips.
Bytes resultBytes(const std::array<int, 3>& pips)
{
    struct Face {
        std::array<std::uint8_t, 12> rotation;
        std::uint8_t pips;
    };
    constexpr std::array<Face, 6> Faces{{
        {{0, 0, 0, 0, 0, 0, 0x87, 0x43, 0, 0, 0, 0}, 0x11},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0x21},
        {{0, 0, 0x87, 0x43, 0, 0, 0, 0, 0, 0, 0, 0}, 0x31},
        {{0, 0, 0x34, 0x43, 0, 0, 0, 0, 0, 0, 0, 0}, 0x41},
        {{0, 0, 0xB4, 0x42, 0, 0, 0, 0, 0, 0, 0, 0}, 0x51},
        {{0, 0, 0, 0, 0, 0, 0x87, 0xC3, 0, 0, 0, 0}, 0x61},
    }};
    core::ByteWriter out;
    for (const int die : pips)
        out.raw(Faces.at(die - 1).rotation);
    for (const int die : pips)
        out.number(Faces.at(die - 1).pips);
    return out.bytes();
}

class HostileJoiner : public Room {
protected:
    HostileJoiner() { intruder.join(code); }

    void send(const Bytes& message) { intruder.send(relay::Data{relay::HostPeer, message}); }

    /// Passes over the host's other messages.
    Bytes nextCall()
    {
        for (;;) {
            const core::ByteView message = intruder.expect<relay::Data>().payload;
            if (static_cast<net::MessageKind>(message.front()) == net::MessageKind::Call)
                return {message.begin(), message.end()};
        }
    }

    Device& honest = newJoiner("An");
    support::RawPeer intruder{relay.port()};
};

TEST_F(HostileJoiner, ItCanWriteOnlyItsOwnNameAndCallOnlyTheHost)
{
    const Bytes name = net::encoded(NetworkString("Giả"));
    const std::vector<Bytes> forbidden{
        change(RoundObject, net::encoded(5)),
        change(HostPlayer, name),
        change(FirstJoinerPlayer, name),
        call(PayoutCall, net::encoded(1e6F)),
        call(BetCall, {1, 0}),
        call(42, {}),
        spawnRoundObject(),
        about(RoundObject, net::MessageKind::Despawn).bytes(),
        {0xFF},
    };
    for (const Bytes& message : forbidden)
        send(message);
    send(change(FirstJoinerPlayer + 1, name));
    ASSERT_TRUE(host.comesToShow("PlayerNameManager[2].text", "Giả"));
    EXPECT_EQ(host.timesLogged("Refused a message from client 2"), std::ssize(forbidden));

    intruder.send(relay::Data{1, call(PayoutCall, net::encoded(1e6F))});
    playUntil(50);
    for (Device& device : devices) {
        EXPECT_EQ(device.text("PlayerNameManager[0].text"), "Chủ");
        EXPECT_EQ(device.text("PlayerNameManager[1].text"), "An");
        EXPECT_EQ(device.saved().Amount, 1'000'000);
    }
}

TEST_F(HostileJoiner, ImpossibleBetsAreNotBookedAndARowKeepsItsFirstSide)
{
    const std::vector<Bytes> impossible{bet(0, 5),   bet(3, 5),        bet(1, -5),
                                        bet(1, NAN), bet(2, INFINITY), bet(1, FLT_MAX)};
    for (const Bytes& message : impossible)
        send(message);
    send(bet(1, 100));
    send(bet(2, 50));
    ASSERT_TRUE(host.comesToShow("XiuHostArea.tien", "50"));
    EXPECT_EQ(host.timesLogged("Did not book"), std::ssize(impossible));
    EXPECT_EQ(host.text("XiuHostArea.nguoi"), "0");
    EXPECT_EQ(host.saved().Amount, 1'000'150);

    host.tap("KetQuaControl.tai");
    playUntil(10);
    EXPECT_EQ(host.saved().Amount, 999'850);
}

TEST_F(HostileJoiner, ItHearsTheCallsOfARealHostByteForByte)
{
    host.tap("KetQuaControl.tai");
    for (int round = 0; round < 6; ++round) { // two dice that change places show only when they differ
        send(bet(1, 1000));
        ASSERT_TRUE(host.comesToShow("TaiHostArea.tien", "1,000"));
        playUntil(10);
        playUntil(0);
        for (const Bytes& expected :
             {call(BettingCall, {0}), call(SpinCall, {1}), call(SpinCall, {0}),
              call(ResultCall, resultBytes(honest.pips())), call(PayoutCall, {0, 0, 0xFA, 0x44}),
              call(BettingCall, {1}), call(ResetCall, {})})
            ASSERT_EQ(nextCall(), expected);
    }
}

class HostileHost : public testing::Test {
protected:
    void send(const Bytes& message) { host.send(relay::Data{peer, message}); }

    support::RelayProcess relay;
    support::RawPeer host{relay.port()};
    Device joiner{{.relay = relay.address()}};
    bool joined = joinRoom(joiner, host.host());
    relay::PeerId peer = host.expect<relay::Joined>().peer;
};

TEST_F(HostileHost, AFloodCannotKeepAJoinerFromLeaving)
{
    // Handling all of these at once would take hours.
    for (int pair = 0; pair < 20'000; ++pair) {
        send(spawnRoundObject());
        send(about(RoundObject, net::MessageKind::Despawn).bytes());
    }
    joiner.leave();
    EXPECT_TRUE(joiner.shown("WelcomePanelScript"));
}

// A real host's two crowds look alike, so only chosen figures tell the sides apart.
TEST_F(HostileHost, EachFigureOfTheCrowdGoesToItsOwnLabel)
{
    send(spawnRoundObject());
    std::uint8_t index = 0;
    for (const char* label : {"TaiClientArea.RandomTien", "XiuClientArea.RandomTien",
                              "TaiClientArea.RandomNguoi", "XiuClientArea.RandomNguoi"}) {
        ++index;
        send(change(RoundObject, net::encoded(1000 + index), index));
        ASSERT_TRUE(joiner.comesToShow(label, "1,00" + std::to_string(index)));
    }
}

TEST_F(HostileHost, AJoinerIgnoresImpossiblePayoutsAndSurvivesAnyResult)
{
    EXPECT_FALSE(joiner.canBetOn("Tai")) << "there is no round object yet";

    const core::Vector3 nowhere{NAN, INFINITY, -FLT_MAX};
    for (const Bytes& message :
         {spawnRoundObject(), call(PayoutCall, net::encoded(-5.0F)), call(PayoutCall, net::encoded(NAN)),
          call(PayoutCall, net::encoded(INFINITY)),
          call(ResultCall, net::encoded(nowhere, nowhere, nowhere, INT32_MAX, INT32_MAX, -7)),
          call(PayoutCall, net::encoded(5.0F))})
        send(message);

    EXPECT_TRUE(joiner.comesToShow("PlayerCreditScript", "1,000,005"));
    EXPECT_EQ(joiner.timesLogged("Ignored a payout"), 3);
    EXPECT_EQ(joiner.text("KetQuaScript.text"), "Kết Quả 4294967287: 2147483647 - 2147483647 - -7");
    EXPECT_EQ(joiner.property("XucXacManager.g1", "angles"), "nan inf -3.40282e+38");

    // Its bet on the wire, byte for byte.
    joiner.bet("Xiu", "1");
    const core::ByteView sent = host.expect<relay::Data>().payload;
    EXPECT_EQ(Bytes(sent.begin(), sent.end()), call(BetCall, {2, 0, 0, 0, 0, 0, 0x80, 0x3F}));
}

} // namespace
