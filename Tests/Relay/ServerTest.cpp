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
    explicit Pair(std::uint16_t port) : host(port), joiner(port), code(host.host())
    {
        joiner.join(code);
        host.expect<Joined>();
    }

    bool canTalk()
    {
        const core::Bytes ping = {1, 2, 3};
        joiner.send(Data{HostPeer, ping});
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
    Pair bystanders{relay.port()};
};

TEST_F(RelayServer, LogsRoomsWithoutTheirCodes)
{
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

} // namespace
} // namespace relay
