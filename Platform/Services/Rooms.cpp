/*
 * Translates room requests into relay messages and the replies into places, and makes the
 * transports that take those places. Each request passes the live Session a lambda that builds the
 * message from a token; it may run twice, the second time with a fresh token after a sign-in.
 */
#include "Platform/Services/Rooms.h"

#include "Platform/Services/Private/RelayTransport.h"
#include "Platform/Services/Private/Session.h"

#include <algorithm>

namespace services {

namespace {

template <class KindOfPlace>
KindOfPlace placeOf(const relay::Granted& granted, const RelayAddress& server)
{
    return {{.id = granted.ticket.room, .key = granted.ticket.key, .server = server}};
}

} // namespace

core::Answer<Allocation> createAllocation(int maxConnections)
{
    // Clamped before the narrowing cast, which would otherwise wrap: 256 would become 0 and -1
    // would become 255, instead of 255 and 0.
    const auto maxJoiners = static_cast<std::uint8_t>(std::clamp(maxConnections, 0, UINT8_MAX));
    return Session::live().ask<relay::Granted>(
        [maxJoiners](const relay::Token& token) {
            return relay::Allocate{token, maxJoiners};
        },
        placeOf<Allocation>);
}

core::Answer<std::string> getJoinCode(const AllocationId& allocation)
{
    return Session::live().ask<relay::Code>(
        [allocation](const relay::Token& token) {
            return relay::AskCode{token, allocation};
        },
        [](const relay::Code& code, const RelayAddress&) { return code.text; });
}

core::Answer<JoinedAllocation> joinAllocation(std::string_view code)
{
    // A text that is too long for a message is just as wrong when cut to one character more than a code.
    const std::string text(code.substr(0, relay::CodeLength + 1));
    // The lambda holds its own copy of the text, because it runs in a later poll, when the
    // caller's view may no longer be valid.
    return Session::live().ask<relay::Granted>(
        [text](const relay::Token& token) {
            return relay::Join{token, text};
        },
        placeOf<JoinedAllocation>);
}

std::unique_ptr<net::Transport> hostTransport(const Allocation& allocation)
{
    return std::make_unique<RelayTransport>(Session::live().io(), allocation, RelayTransport::Role::Host);
}

std::unique_ptr<net::Transport> joinerTransport(const JoinedAllocation& allocation)
{
    return std::make_unique<RelayTransport>(Session::live().io(), allocation, RelayTransport::Role::Joiner);
}

} // namespace services
