/*
 * Runs the client services and their transports against a relay process of its own on the loopback
 * address. Requests give answers that make progress as the runtime is polled, so the fixture's
 * waits poll until a condition holds. A room comes about in order: allocate, fetch its code, start
 * the host's transport, then join by that code. Some tests put a raw peer or a bare listening
 * socket in the place of one side, to control exactly what is read or answered.
 */
#include "Platform/Services/Rooms.h"
#include "Platform/Services/Runtime.h"
#include "Platform/Services/SignIn.h"
#include "Tests/Support/Eventually.h"
#include "Tests/Support/RawPeer.h"
#include "Tests/Support/RelayProcess.h"

#include <gmock/gmock.h>

namespace services {
namespace {

using Kind = net::TransportEvent::Kind;
using TransportPtr = std::unique_ptr<net::Transport>;

class Services : public testing::Test {
protected:
    Services() { useRelay({"127.0.0.1", relay.port()}); }

    // emplace destroys the previous Runtime before it builds the next, so a test can switch to
    // another relay midway, but must not go on using answers of the old one.
    void useRelay(RelayAddress address) { runtime.emplace(std::move(address)); }

    void pollUntil(const std::function<bool()>& condition)
    {
        const auto pollAndTest = [&] {
            runtime->poll();
            return condition();
        };
        if (!support::eventually(pollAndTest))
            throw std::logic_error("waited in vain");
    }

    template <class T>
    T await(const core::Answer<T>& answer)
    {
        // Failure is not checked here: get() passes it on as an exception, which is what the
        // EXPECT_THROW checks around await look for.
        pollUntil([&] { return answer.ready(); });
        return answer.get();
    }

    net::TransportEvent next(net::Transport& transport)
    {
        std::optional<net::TransportEvent> event = transport.receive();
        // receive() takes the event out of the transport, so the one that ends the wait is kept by
        // the assignment. Asking again after the wait would lose it.
        if (!event)
            pollUntil([&] { return (event = transport.receive()).has_value(); });
        return *event;
    }

    static TransportPtr started(TransportPtr transport)
    {
        EXPECT_TRUE(transport->start());
        return transport;
    }

    /// Leaves the room's code in `code`.
    TransportPtr hostRoom()
    {
        const Allocation allocation = await(createAllocation(3));
        code = await(getJoinCode(allocation.id));
        return started(hostTransport(allocation));
    }

    TransportPtr joinRoom() { return started(joinerTransport(await(joinAllocation(code)))); }

    // The order matters: the relay must be up before the constructor body reads its port, and it
    // is destroyed after the runtime that talks to it.
    support::RelayProcess relay;
    std::optional<Runtime> runtime;
    std::string code;
};

auto isEvent(Kind kind, net::ClientId peer, const core::Bytes& bytes = {})
{
    return testing::FieldsAre(kind, peer, bytes);
}

core::Bytes numbered(std::uint32_t number)
{
    return core::ByteWriter().number(number).raw(core::Bytes(40)).bytes();
}

TEST(RelayAddressText, NeedsAHostAndAPort)
{
    // The accepted ports end at 65535 and the refused ones begin at 0 and 65536, so both edges of
    // the range are covered. "host:8x" checks that digits followed by something else are no port.
    EXPECT_THAT(parseRelayAddress(DefaultRelay).value(), testing::FieldsAre("127.0.0.1", 7683));
    EXPECT_THAT(parseRelayAddress("my-relay.example:65535").value(),
                testing::FieldsAre("my-relay.example", 65535));
    for (const char* text :
         {"", "host", "host:", ":80", "host:0", "host:65536", "host:-1", "host:8x", "a b:1"})
        EXPECT_FALSE(parseRelayAddress(text)) << text;
}

TEST_F(Services, AHostAndItsJoinerTalkUntilTheHostLeaves)
{
    await(signInAnonymously());
    EXPECT_THAT(playerId(), testing::MatchesRegex("[0-9a-f]{32}"));
    TransportPtr host = hostRoom();
    const TransportPtr joiner = joinRoom();
    joiner->send(net::HostId, numbered(1));

    EXPECT_THAT(next(*host), isEvent(Kind::Joined, 1));
    EXPECT_THAT(next(*host), isEvent(Kind::Message, 1, numbered(1)));

    host->send(1, numbered(2));
    // The host goes right after sending. Its last message must still come out of the joiner's
    // transport, ahead of Closed, even though isOpen() is already false by then.
    host.reset();
    pollUntil([&] { return !joiner->isOpen(); });

    EXPECT_THAT(next(*joiner), isEvent(Kind::Message, net::HostId, numbered(2)));
    EXPECT_EQ(next(*joiner).kind, Kind::Closed);
    EXPECT_FALSE(joiner->receive());
    EXPECT_THROW(await(joinAllocation(code)), RequestFailed);
}

TEST_F(Services, WhatHasArrivedIsReceivedWithoutAPoll)
{
    const TransportPtr host = hostRoom();
    support::RawPeer joiner(relay.port());
    joiner.join(code);

    EXPECT_TRUE(support::eventually([&] { return host->receive().has_value(); }));
}

TEST_F(Services, ALeaversLastBurstArrivesWholeThoughItLeftInputUnread)
{
    constexpr std::uint32_t Burst = 100'000;
    TransportPtr host = hostRoom();
    support::RawPeer joiner(relay.port());
    joiner.join(code);
    ASSERT_EQ(next(*host).kind, Kind::Joined);
    // The host never takes this message out. Closing a TCP connection with unread input can reset
    // it and discard what was still on its way, which is the loss this test would notice.
    joiner.send(relay::Data{net::HostId, numbered(0)});

    for (std::uint32_t i = 0; i < Burst; ++i)
        host->send(1, numbered(i));
    host.reset();
    // The raw joiner reads nothing until the relay has logged the end of the room, so the burst
    // has to outlive both its sender and the room.
    pollUntil([&] { return relay.log().find("room 1 closed") != std::string::npos; });

    for (std::uint32_t i = 0; i < Burst; ++i)
        ASSERT_EQ(core::ByteReader(joiner.expect<relay::Data>().payload).number<std::uint32_t>(), i);
    EXPECT_FALSE(joiner.receive());
}

TEST_F(Services, AnyWrongTextFailsCleanly)
{
    const TransportPtr host = hostRoom();

    // The last text is six bytes: T, two for à, i, a zero and 0xFF, which no UTF-8 text contains.
    // Its length is given because the string would otherwise end at the zero.
    for (const std::string& text :
         {std::string(), code + ' ', code + std::string(100'000, 'A'), std::string("Tài\0\xFF", 6)})
        EXPECT_THROW(await(joinAllocation(text)), RequestFailed);
    EXPECT_NO_THROW(joinRoom());
}

TEST_F(Services, ATransportWithAWrongKeyIsClosed)
{
    Allocation allocation = await(createAllocation(3));
    // One flipped bit is enough. start() still succeeds, since the refusal arrives later as a
    // Closed event.
    allocation.key[0] ^= 1;
    const TransportPtr host = started(hostTransport(allocation));

    EXPECT_EQ(next(*host).kind, Kind::Closed);
    EXPECT_FALSE(host->isOpen());
}

TEST_F(Services, ARestartOfTheRelayEndsRoomsButNeedsNoRestartOfTheGame)
{
    const TransportPtr oldHost = hostRoom();
    relay.kill();

    EXPECT_EQ(next(*oldHost).kind, Kind::Closed);
    // initialize() needs no relay, while signing in does, so the outage shows up only at the
    // second call.
    EXPECT_NO_THROW(await(initialize()));
    EXPECT_THROW(await(signInAnonymously()), RequestFailed);

    // The same Runtime is used from here on, so the relay has to come back at the address it had
    // before.
    relay.restart();
    const TransportPtr host = hostRoom();
    const TransportPtr joiner = joinRoom();
    EXPECT_EQ(next(*host).kind, Kind::Joined);
}

TEST_F(Services, AnAllocationNamesTheAddressThatReachedTheRelay)
{
    const support::RelayProcess everywhere(0, "0.0.0.0");
    // The first pair is spelled out to fix the type of the list. "localhost" must come back as the
    // numeric address that was connected to, not as the name that was asked for.
    for (const auto& [asked, reached] : {std::pair("127.0.0.2", "127.0.0.2"), {"localhost", "127.0.0.1"}}) {
        useRelay({asked, everywhere.port()});
        EXPECT_THAT(await(createAllocation(3)).server, testing::FieldsAre(reached, everywhere.port()));
    }
}

TEST_F(Services, AServerThatIsNoWorkingRelayFailsTheRequest)
{
    const support::Socket listener = support::Socket::listen();
    useRelay({"127.0.0.1", listener.localPort()});
    const auto signInAnsweredWith = [&](const core::Bytes& reply) {
        const core::Answer<> answer = signInAnonymously();
        // Client and server share this thread, so the request gets a poll to set out before
        // accept() waits for it. The accepted socket stays open until await has finished.
        runtime->poll();
        const support::Socket server = listener.accept();
        server.write(reply);
        await(answer);
    };

    // With an empty reply the connection stays open and silent, so the request has to give up by
    // itself. The failure must be RequestFailed, not the logic_error of pollUntil.
    EXPECT_THROW(signInAnsweredWith({}), RequestFailed);
    EXPECT_THROW(signInAnsweredWith({'H', 'T', 'T', 'P'}), RequestFailed);
    // This is a well-formed message, but no answer to a sign-in.
    EXPECT_THROW(signInAnsweredWith(encode(relay::Left{})), RequestFailed);
    EXPECT_THROW(signInAnsweredWith(encode(relay::Refused{relay::Reason::WrongVersion})),
                 AuthenticationFailed);
}

} // namespace
} // namespace services
