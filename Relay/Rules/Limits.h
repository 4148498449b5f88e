#pragma once

#include "Relay/Rules/Allowance.h"

#include <cstddef>

// Every bound of the relay. docs/relay.md lists them too.
namespace relay::limits {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;

constexpr std::size_t Connections = 50'000;
constexpr std::size_t Rooms = 12'000;
constexpr std::size_t JoinersInARoom = 8;

/// How long a connection may stay without taking a place in a room.
constexpr std::chrono::seconds TimeToBind{10};
/// How long a place is kept for its ticket. A room whose host never comes ends with the host's place.
constexpr std::chrono::seconds Reservation{20};

// For each IP address, so that signing in again gains nothing.
constexpr Rate WrongCodes{.burst = 20, .perSecond = 0.2};
constexpr Rate NewRooms{.burst = 3000, .perSecond = 10};
/// Rooms whose host has not bound yet. They cost their owner no connection, so no firewall can count them.
constexpr std::size_t HostlessRooms = 32;
constexpr std::size_t ThrottledAddresses = 100'000;

// For each connection, in bytes. A message counts as its payload and this much more.
constexpr std::size_t MessageOverhead = 64;
constexpr Rate RequestTraffic{.burst = 32 * MessageOverhead, .perSecond = MessageOverhead};
constexpr Rate JoinerTraffic{.burst = 1 * MiB, .perSecond = 128 * KiB};
constexpr Rate HostTraffic{.burst = 64 * MiB, .perSecond = 1 * MiB};
/// What a host may send in answer to a newcomer.
constexpr std::size_t Welcome = 64 * KiB;
/// What a peer may still send once it is hung up on: as much as an honest one can have under way.
constexpr std::size_t AfterRefusal = 4 * KiB;
constexpr auto AfterRoomEnd = static_cast<std::size_t>(JoinerTraffic.burst);

/// What may wait for one connection. Beyond it a joiner is dropped: the one who is behind, or the one who
/// adds to what its host is behind with.
constexpr std::size_t Backlog = 8 * MiB;
/// What may wait for a host that has not bound yet.
constexpr std::size_t EarlyMail = 32 * KiB;
/// What may wait for all connections together.
constexpr std::size_t TotalBacklog = 256 * MiB;
/// What the kernel may hold for one connection, where no backlog counts it. Linux allows twice the figure.
constexpr int SendBuffer = 64 * KiB;

/// How often the log sums up the connections that were dropped.
constexpr std::chrono::seconds DropsSummary{10};

} // namespace relay::limits
