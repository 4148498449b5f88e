#pragma once

#include "Platform/Core/Bytes.h"

#include <cstdint>
#include <optional>

namespace net {

/// Names a device within its room. The id of a joiner who has left is never given to another.
using ClientId = std::uint64_t;
constexpr ClientId HostId = 0;

struct TransportEvent {
    enum class Kind {
        Joined,  ///< on the host: `peer` has come in
        Message, ///< `peer` sent `bytes`
        Left,    ///< on the host: `peer` has gone
        Closed   ///< this device has lost the room, or never reached it; the last event
    };
    Kind kind;
    ClientId peer = HostId; ///< known from the connection, never from what the peer wrote
    core::Bytes bytes = {};
};

/// Carries whole messages, reliably and in order, between a host and its joiners. No call blocks.
/// Destroying it leaves the room; what was sent before still goes out.
class Transport {
public:
    virtual ~Transport() = default;

    /// Begins to connect, or returns false if it can't. Messages may be sent at once.
    virtual bool start() = 0;

    /// False before the start, and as soon as the room is known to be lost (events may still be waiting).
    virtual bool isOpen() const = 0;

    /// A joiner can only address the host. A message to a peer who has left is dropped.
    virtual void send(ClientId to, core::ByteView message) = 0;

    /// The next thing that has happened, if any.
    virtual std::optional<TransportEvent> receive() = 0;
};

} // namespace net
