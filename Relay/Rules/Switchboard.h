#pragma once

#include "Relay/Protocol/MessageReader.h"
#include "Relay/Rules/FrontDesk.h"

namespace relay {

/// Puts connections into rooms, forwards between a host and its joiners, and drops whoever misbehaves.
/// It forgets a connection as soon as it hangs up or cuts it, and ignores later news of it.
class Switchboard {
public:
    explicit Switchboard(Wires& wires) : wires_(wires) {}

    void connected(ConnectionId id, Origin origin, Time now);
    void received(ConnectionId id, core::ByteView bytes, Time now);
    void disconnected(ConnectionId id);

    /// Drops those furthest behind until what waits for all of them is within its limit.
    /// Name every connection, also those that are hung up but still sending.
    void boundTotalBacklog(const std::vector<ConnectionId>& connections);

    /// Ends what has waited too long. Call it about once a second.
    void expire(Time now);

private:
    struct Caller {
        ConnectionId id = 0;
        Origin origin = 0;
        Time connectedAt;
        Allowance traffic;
        MessageReader reader = {};
        Room* room = nullptr; ///< null until it binds
        PeerId peer = HostPeer;
    };

    void handle(Caller& caller, const Message& message, Time now);
    void serveRequest(Caller& caller, const Message& message, Time now);
    void bind(Caller& caller, const Ticket& ticket, Time now);
    void forwardFromHost(const Room& room, const Data& data);
    void forwardFromJoiner(const Caller& joiner, const Data& data);

    bool hostIsSwamped(const Room& room) const;
    void tellHost(Room& room, const Message& message);
    void grantHost(const Room& room, std::size_t bytes);
    void closeRoom(Room& room, const std::string& why);
    void hangUp(ConnectionId id, std::size_t mostToDiscard);
    void drop(ConnectionId id, const std::string& why);
    void sumUpDrops(Time now);

    Wires& wires_;
    Rooms rooms_;
    FrontDesk frontDesk_{rooms_, wires_};
    std::unordered_map<ConnectionId, Caller> callers_;
    std::map<std::string, std::size_t> drops_; ///< by reason, since the last summary
    Time nextSummary_;
};

} // namespace relay
