#pragma once

#include "Relay/Rules/Rooms.h"

namespace relay {

/// How the rules act on the world: sockets in the server, a notebook in tests. No call calls back.
class Wires {
public:
    virtual ~Wires() = default;

    virtual void send(ConnectionId to, core::ByteView bytes) = 0;

    /// How many of the bytes sent are still waiting for the peer to read.
    virtual std::size_t backlog(ConnectionId connection) const = 0;

    /// Ends the connection once what was sent has gone out, or once the peer sends more than that meanwhile.
    virtual void hangUp(ConnectionId connection, std::size_t mostToDiscard) = 0;

    /// Ends the connection at once.
    virtual void cut(ConnectionId connection) = 0;

    virtual void log(const std::string& line) = 0;
};

} // namespace relay
