#pragma once

#include "Platform/Core/Answer.h"
#include "Platform/Net/Transport.h"
#include "Platform/Services/Errors.h"
#include "Platform/Services/RelayAddress.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace services {

using AllocationId = std::array<std::uint8_t, 16>;

/// A place that the relay keeps in a room for a short while, until a transport takes it.
struct Place {
    AllocationId id = {};
    std::array<std::uint8_t, 32> key = {}; ///< a secret: never log it
    RelayAddress server;                   ///< the IPv4 address at which this device reached the relay
};

struct Allocation : Place {};       ///< the host's place
struct JoinedAllocation : Place {}; ///< a joiner's place

// These requests fail with RequestFailed or AuthenticationFailed. They sign in by themselves when the relay
// doesn't know this device, as after its restart.

/// Opens a room for a host and at most `maxConnections` joiners.
core::Answer<Allocation> createAllocation(int maxConnections);

core::Answer<std::string> getJoinCode(const AllocationId& allocation);

/// Takes any text, in either case. Fails if it names no open room with a free place.
core::Answer<JoinedAllocation> joinAllocation(std::string_view code);

// A transport's send() throws std::length_error for a message of more than 6,000 bytes.

std::unique_ptr<net::Transport> hostTransport(const Allocation& allocation);
std::unique_ptr<net::Transport> joinerTransport(const JoinedAllocation& allocation);

} // namespace services
