/*
 * Runs the relay program as a child process and plays its peers over sockets, many of them badly
 * behaved. Tests on RelayServer share a fixture whose bystanders hold a room throughout; TearDown
 * checks that they can still talk and that the relay exits with 0 on SIGTERM. The others start
 * processes of their own, as they kill the relay, leave its output unread or watch a game start.
 */
#include "Relay/Rules/Limits.h"
#include "Tests/Support/Eventually.h"
#include "Tests/Support/RawPeer.h"
#include "Tests/Support/RelayProcess.h"

#include <gmock/gmock.h>

#include <csignal>
#include <list>
#include <sys/resource.h>

namespace relay {
namespace {

using support::RawPeer;
using testing::HasSubstr;

struct Pair {
    // The members are built in the order of their declaration, and the host's room gives the code.
    // Waiting for Joined means that the host knows its joiner when this returns.
    explicit Pair(std::uint16_t port) : host(port), joiner(port), code(host.host())
    {
        joiner.join(code);
        host.expect<Joined>();
    }

    bool canTalk()
    {
        const core::Bytes ping = {1, 2, 3};
        joiner.send(Data{HostPeer, ping});
        // What arrives at the host names the joiner as its peer, so the same message sent back is
        // an answer to it.
        host.send(host.expect<Data>());
        return std::ranges::equal(joiner.expect<Data>().payload, ping);
    }

    /// False if the host's connection ends first.
    bool hostSends(std::size_t bytes) const
    {
        const core::Bytes frame = encode(Data{1, core::Bytes(MaxPayload)});
        for (std::size_t sent = 0; sent < bytes; sent += frame.size()) {
            if (!host.socket().write(frame))
                return false;
        }
        return true;
    }

    RawPeer host;
    RawPeer joiner;
    std::string code;
};

/// Whatever a test does to the relay, a room of bystanders must play on.
class RelayServer : public testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(bystanders.canTalk());
        relay.process().signal(SIGTERM);
        EXPECT_EQ(relay.process().wait(), 0) << relay.log();
        EXPECT_FALSE(bystanders.joiner.receive());
    }

    bool logs(const std::string& text) const
    {
        return support::eventually([&] { return relay.log().find(text) != std::string::npos; });
    }

    support::RelayProcess relay;
    // After relay, whose port it needs. Its room is the first, so a test's own is room 2.
    Pair bystanders{relay.port()};
};

TEST_F(RelayServer, LogsRoomsWithoutTheirCodes)
{
    // The temporary Pair is gone at the end of this line, which closes its connections and so the
    // room.
    const std::string code = Pair(relay.port()).code;

    EXPECT_TRUE(logs("room 2 opened"));
    EXPECT_TRUE(logs("room 2 closed"));
    EXPECT_THAT(relay.log(), Not(HasSubstr(code)));
}

TEST_F(RelayServer, DropsAPeerThatSendsGarbage)
{
    RawPeer stranger(relay.port());
    stranger.socket().write(core::Bytes{'G', 'E', 'T', ' ', '/'});

    EXPECT_FALSE(stranger.receive());
}

TEST_F(RelayServer, StopsListeningToAPeerThatItHasRefused)
{
    RawPeer stranger(relay.port());
    EXPECT_EQ(stranger.ask<Refused>(Bind{}).reason, Reason::BadTicket);

    // Far more than the sockets between the two can hold.
    EXPECT_FALSE(stranger.socket().write(core::Bytes(128 * limits::MiB)));
}

TEST_F(RelayServer, DropsAJoinerThatNeverReadsAndKeepsItsHost)
{
    Pair room(relay.port());

    EXPECT_TRUE(room.hostSends(4 * limits::Backlog));
    EXPECT_EQ(room.host.expect<Left>().peer, 1);
}

TEST_F(RelayServer, AcceptsAgainAfterRunningOutOfDescriptors)
{
    constexpr rlimit Few{.rlim_cur = 32, .rlim_max = 32};
    ASSERT_EQ(prlimit(relay.process().id(), RLIMIT_NOFILE, &Few, nullptr), 0);

    std::list<RawPeer> crowd;
    // Some of the 32 descriptors are already in use, so the relay runs out before the crowd is
    // complete.
    while (crowd.size() < Few.rlim_max)
        crowd.emplace_back(relay.port());
    EXPECT_TRUE(logs("not accepting"));
    EXPECT_TRUE(bystanders.canTalk());

    crowd.clear();
    EXPECT_TRUE(Pair(relay.port()).canTalk());
}

TEST_F(RelayServer, ASecondRelaySaysWhyItCannotStart)
{
    const std::vector<std::pair<std::string, const char*>> cases = {{relay.address(), "in use"},
                                                                    {"nonsense", "not an IPv4 address"}};
    for (const auto& [address, complaint] : cases) {
        support::ChildProcess second({RELAY_PROGRAM, "--listen", address});
        EXPECT_NE(second.wait(), 0);
        EXPECT_THAT(second.log(), HasSubstr(complaint));
    }
}

TEST(RelayMemory, LittleWaitsInTheKernelForAJoinerThatNeverReads)
{
    support::RelayProcess relay;
    Pair room(relay.port());
    // Half of Backlog, against four times as much in the test where the joiner is dropped.
    ASSERT_TRUE(room.hostSends(limits::Backlog / 2));
    RawPeer second(relay.port());
    second.join(room.code);
    room.host.expect<Joined>();
    room.host.send(Data{2, {}});
    second.expect<Data>(); // so the relay has dealt with all that came before

    // What a killed relay still delivers was in the kernel.
    relay.kill();
    std::size_t delivered = 0;
    while (const std::size_t count = room.joiner.socket().read().size())
        delivered += count;
    // What the relay still held itself died with it, so a small count shows that it kept the
    // waiting bytes and did not push them on.
    EXPECT_LT(delivered, limits::MiB / 2);
}

TEST(RelayLog, OneThatNobodyReadsLosesLinesAndCountsThem)
{
    // Its standard error joins its standard output, which fills up unless the test reads it.
    support::ChildProcess relay({"/bin/sh", "-c", R"(exec "$0" --listen 127.0.0.1:0 2>&1)", RELAY_PROGRAM});
    // Port 0 lets the system choose, so the real port is read from the end of the first line.
    const std::string listening = relay.readLine().value();
    const auto port = static_cast<std::uint16_t>(std::stoi(listening.substr(listening.rfind(':') + 1)));

    constexpr int Rooms = 1000;
    for (int room = 0; room < Rooms; ++room)
        RawPeer(port).host();
    Pair last(port);
    EXPECT_TRUE(last.canTalk());

    int written = 0;
    std::string line;
    while ((line = relay.readLine().value()).find(" room ") != std::string::npos)
        ++written;
    // Each of the 1000 rooms logs its opening and closing, and the last, still open, one line:
    // 2001. If 1500 were read, 501 must be reported.
    EXPECT_THAT(line, testing::EndsWith("lines dropped: " + std::to_string(2 * Rooms + 1 - written)));
}

TEST(LocalRelay, TroubleWithItsLockIsToldAndTheGameStartsAllTheSame)
{
    // /dev/null is no directory, so nothing can be created below it and taking the lock must fail.
    support::ChildProcess game({WITH_LOCAL_RELAY, "echo", "playing"}, {{"XDG_CACHE_HOME", "/dev/null"}});

    EXPECT_EQ(game.readLine(), "playing");
    EXPECT_EQ(game.wait(), 0);
    EXPECT_THAT(game.log(), testing::HasSubstr("cannot lock /dev/null/taixiu/"));
}

} // namespace
} // namespace relay
