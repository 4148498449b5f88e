#pragma once

#include "Tests/Scenarios/Device.h"
#include "Tests/Support/RelayProcess.h"

#include <list>

/// Presses the host button and waits for the room. Returns its code.
std::string hostRoom(Device& device);

/// Types the code and presses go. True once the room screen is open, false if it was refused.
bool joinRoom(Device& device, const std::string& code);

/// A real relay and a host whose room is open, with its clock at 00:59.
class Room : public testing::Test {
protected:
    Room();

    /// A device on its start screen, signed in at this relay.
    Device& newDevice(const std::string& name);
    Device& newJoiner(const std::string& name) { return admit(newDevice(name)); }
    /// Takes a device from its start screen into the room.
    Device& admit(Device& joiner);

    /// Runs the host's clock until it next shows that many seconds, and has the joiners follow.
    void playUntil(int secondsLeft);

    /// Bets, and waits until the host has taken the stake.
    void betAndWait(Device& joiner, const std::string& side, int stake);

    support::RelayProcess relay;
    std::list<Device> devices;
    Device& host = newDevice("Chủ");
    std::string code = hostRoom(host);
    std::vector<Device*> joiners;
};
