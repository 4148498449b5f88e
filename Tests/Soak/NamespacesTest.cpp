/*
 * Plays a room over a network link between two namespaces and then cuts the link. Relay and host
 * run on one machine and the joiner on the other, so only the joiner's traffic crosses the cable.
 * Shell scripts build and remove the machines, and the relay and both games are started through a
 * command prefix that puts them on their machine.
 */
#include "Tests/Scenarios/Room.h"

#include <unistd.h>

namespace {

/// Two machines, "a" and "b", joined by a cable: network namespaces with no way out. Needs iproute2.
class TwoMachines : public testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "network namespaces need root";
        // Only $a needs its loopback up, as the host reaches the relay through it. One failing
        // step fails the whole chain.
        ASSERT_TRUE(shell(R"(
            ip netns add $a && ip netns add $b && ip -n $a link add cable type veth peer name cable netns $b &&
            ip -n $a address add 10.77.0.1/24 dev cable && ip -n $b address add 10.77.0.2/24 dev cable &&
            ip -n $a link set lo up && ip -n $a link set cable up && ip -n $b link set cable up)"));
    }

    void TearDown() override { shell("ip netns delete $a; ip netns delete $b"); }

    static std::string nameOf(const std::string& machine)
    {
        // The process number keeps test runs at the same time from sharing names.
        return "taixiu-" + std::to_string(getpid()) + machine;
    }

    static bool shell(const std::string& script)
    {
        return support::ChildProcess({"/bin/sh", "-c", script}, {{"a", nameOf("a")}, {"b", nameOf("b")}})
                   .wait() == 0;
    }

    static std::vector<std::string> on(const std::string& machine, std::vector<std::string> command = {})
    {
        command.insert(command.begin(), {"/usr/bin/env", "ip", "netns", "exec", nameOf(machine)});
        return command;
    }
};

TEST_F(TwoMachines, ARoomWorksAcrossTheCableAndBothEndsNoticeWhenItIsCut)
{
    const support::ChildProcess relay(on("a", {RELAY_PROGRAM, "--listen", "0.0.0.0:7683"}));
    ASSERT_TRUE(support::eventually([&] { return occurrences(relay.log(), "listening") > 0; }));
    Device host({.relay = "127.0.0.1:7683", .launcher = on("a")});
    Device joiner({.relay = "10.77.0.1:7683", .launcher = on("b")});

    const std::string code = hostRoom(host);
    ASSERT_TRUE(joinRoom(joiner, code));
    // Advancing the host by 0 keeps it running without using up betting time while the joiner
    // waits.
    ASSERT_TRUE(joiner.waitFor([&] { return host.advance(0), joiner.canBetOn("Tai"); }));
    host.tap("KetQuaControl.tai");
    joiner.bet("Tai", "1000");
    ASSERT_TRUE(host.comesToShow("TaiHostArea.tien", "1,000"));
    host.advance(61);
    EXPECT_TRUE(joiner.comesToShow("PlayerCreditScript", "1,001,000"));

    ASSERT_TRUE(shell("ip -n $b link set cable down"));
    // A cut cable brings no closing message, so each end has to notice the silence.
    host.advance(5);
    EXPECT_TRUE(joiner.comesToLog("The connection to the room has ended."));
    EXPECT_TRUE(host.waitFor([&] { return host.count("PlayerNameManager") == 1; }));

    joiner.leave();
    EXPECT_FALSE(joinRoom(joiner, code));
    ASSERT_TRUE(shell("ip -n $b link set cable up"));
    // The same code works again, so the room has outlived the cut.
    EXPECT_TRUE(joinRoom(joiner, code));
}

} // namespace
