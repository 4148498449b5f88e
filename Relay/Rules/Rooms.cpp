/*
 * Keeps the open rooms by id, with a second index that finds them by code, and hands out the
 * places in them. A place starts out reserved under a random key and is taken once it has a
 * connection. No timer runs here: lapsed joiners go at the next reserve(), and lapsed hosts are
 * found when abandoned() is called. Since byCode_ points into byId_, open() and close() must
 * change both.
 */
#include "Relay/Rules/Rooms.h"

#include "Relay/Rules/Limits.h"
#include "Relay/Rules/Secrets.h"

#include <algorithm>

namespace relay {

namespace {

Place reservedPlace(PeerId peer, Time now)
{
    return {.peer = peer, .key = randomBytes<Key>(), .reservedUntil = now + limits::Reservation};
}

} // namespace

std::optional<Ticket> Room::reserve(Time now)
{
    // Unused tickets would otherwise fill the room. Erasing and adding can move the joiners, so a
    // Place* from reservedFor() must not be kept across this call.
    std::erase_if(joiners, [now](const Place& place) { return place.lapsed(now); });
    if (joiners.size() >= maxJoiners)
        return std::nullopt;
    // Counts up before use: the first joiner gets 1, as 0 is the host, and a lapsed joiner's
    // number isn't given out again.
    joiners.push_back(reservedPlace(++lastPeer, now));
    return Ticket{id, joiners.back().key};
}

Place* Room::reservedFor(const Key& key, Time now)
{
    const auto opens = [&](const Place& place) {
        // A place that has a connection no longer opens, so a ticket can't be used twice while it
        // is held.
        return sameKey(place.key, key) && !place.connection && !place.lapsed(now);
    };
    if (opens(host))
        return &host;
    const auto joiner = std::ranges::find_if(joiners, opens);
    return joiner == joiners.end() ? nullptr : &*joiner;
}

std::optional<ConnectionId> Room::connectionOfJoiner(PeerId peer) const
{
    const auto joiner = std::ranges::find(joiners, peer, &Place::peer);
    // Empty for an unknown peer, and also for one whose place is reserved but not yet taken.
    return joiner == joiners.end() ? std::nullopt : joiner->connection;
}

Room& Rooms::open(const PlayerId& owner, Origin origin, std::size_t maxJoiners, Time now)
{
    std::string code = randomCode();
    while (byCode_.contains(code))
        code = randomCode();

    const auto id = randomBytes<RoomId>();
    Room& room = byId_[id] = {.number = ++opened_,
                              .id = id,
                              .code = code,
                              .owner = owner,
                              .origin = origin,
                              .maxJoiners = maxJoiners,
                              .host = reservedPlace(HostPeer, now)};
    // A std::map doesn't move its elements, so this pointer holds while other rooms come and go.
    byCode_[code] = &room;
    hostless_.insert(origin);
    return room;
}

void Rooms::stopWaitingForHost(const Room& room)
{
    // Erases a single entry; erasing by value would drop all of this origin's rooms from the
    // count. The entry must exist, as end() can't be erased.
    hostless_.erase(hostless_.find(room.origin));
}

void Rooms::close(const Room& room)
{
    if (!room.host.connection)
        stopWaitingForHost(room);
    byCode_.erase(room.code);
    // Comes last because `room` may be the very element that is erased; the caller must not use it
    // afterwards.
    byId_.erase(byId_.find(room.id));
}

Room* Rooms::withId(const RoomId& id)
{
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &found->second;
}

Room* Rooms::withCode(std::string code)
{
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto found = byCode_.find(code);
    return found == byCode_.end() ? nullptr : found->second;
}

std::vector<Room*> Rooms::abandoned(Time now)
{
    // Collected rather than closed here, as close() would erase from the map that the loop walks.
    std::vector<Room*> rooms;
    for (auto& [id, room] : byId_) {
        if (room.host.lapsed(now))
            rooms.push_back(&room);
    }
    return rooms;
}

} // namespace relay
