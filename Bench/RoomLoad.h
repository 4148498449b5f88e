#pragma once

#include "Tests/Support/RawPeer.h"

#include <chrono>
#include <deque>

namespace bench {

/// Full rooms on a relay, which play the busiest part of a round without end: each second a host sends every
/// joiner the clock and the four crowd figures, each in a write of its own, and every ten seconds a joiner
/// bets.
class RoomLoad {
public:
    static constexpr std::size_t DevicesInARoom = 4;

    RoomLoad(std::uint16_t relayPort, std::size_t rooms);
    RoomLoad(const RoomLoad&) = delete;
    RoomLoad& operator=(const RoomLoad&) = delete;
    ~RoomLoad();

    /// Plays for so long, and then waits for what is still on its way.
    void play(std::chrono::seconds duration);

    std::size_t lostOrReordered() const { return sent_ - arrivedInOrder_; }

private:
    /// Messages are numbered for each pair of devices; both arrays go by the other device's PeerId.
    struct Device {
        support::RawPeer peer;
        relay::MessageReader reader = {};
        std::array<std::uint32_t, DevicesInARoom> sentTo = {};
        std::array<std::uint32_t, DevicesInARoom> receivedFrom = {};
    };

    Device& addDevice(std::uint16_t relayPort);
    void tick(std::size_t room, std::size_t second);
    void send(Device& from, relay::PeerId to);
    /// False if nothing came within the time.
    bool receive(std::chrono::milliseconds time);

    int epoll_;
    std::deque<Device> devices_; ///< room after room, each host before its joiners
    std::size_t sent_ = 0;
    std::size_t arrivedInOrder_ = 0;
};

} // namespace bench
