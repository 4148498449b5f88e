#pragma once

#include "Relay/Protocol/Messages.h"
#include "Relay/Rules/Throttle.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace relay {

/// Names a connection to the relay. No number is used twice.
using ConnectionId = std::uint64_t;

/// One device's place in a room: first reserved for a key, then taken by the connection that shows it.
struct Place {
    PeerId peer = HostPeer;
    Key key = {};
    Time reservedUntil;
    std::optional<ConnectionId> connection = {};

    bool lapsed(Time now) const { return !connection && now >= reservedUntil; }
};

struct Room {
    std::uint64_t number = 0; ///< names the room in the log, where its id and code don't belong
    RoomId id = {};
    std::string code;
    PlayerId owner = {};
    Origin origin = 0; ///< where it was asked for
    std::size_t maxJoiners = 0;
    Place host;
    std::vector<Place> joiners = {};
    PeerId lastPeer = HostPeer;
    core::Bytes earlyMail = {}; ///< what joiners caused before the host had bound

    /// Reserves a joiner's place and gives its ticket; empty if the room is full.
    std::optional<Ticket> reserve(Time now);

    /// The place that is still reserved for this key, or null.
    Place* reservedFor(const Key& key, Time now);

    std::optional<ConnectionId> connectionOfJoiner(PeerId peer) const;
};

/// The open rooms. A room stays at its address until it is closed.
class Rooms {
public:
    Room& open(const PlayerId& owner, Origin origin, std::size_t maxJoiners, Time now);
    /// Call it once, when the room stops waiting for its host. close() does so for a host that never came.
    void stopWaitingForHost(const Room& room);
    void close(const Room& room);

    std::size_t count() const { return byId_.size(); }
    /// How many of the rooms that this address asked for still wait for their host.
    std::size_t hostless(Origin origin) const { return hostless_.count(origin); }

    /// Null if there is none.
    Room* withId(const RoomId& id);
    /// Takes either case. Null if there is none.
    Room* withCode(std::string code);

    /// The rooms whose host didn't come in time.
    std::vector<Room*> abandoned(Time now);

private:
    std::map<RoomId, Room> byId_;
    std::unordered_map<std::string, Room*> byCode_;
    std::unordered_multiset<Origin> hostless_;
    std::uint64_t opened_ = 0;
};

} // namespace relay
