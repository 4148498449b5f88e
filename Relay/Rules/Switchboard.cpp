/*
 * Turns news of connections into calls on Wires. Bytes go through the caller's reader into handle,
 * which charges for each message and then treats it as a request, if the caller has no room yet,
 * or as data to forward. Misconduct thrown on the way down ends in received, which drops the
 * caller. A seated caller points to its room and its place there holds the caller's id, so
 * whatever ends one of them has to undo both sides.
 */
#include "Relay/Rules/Switchboard.h"

#include <algorithm>
#include <utility>

namespace relay {

namespace {

/// Thrown at the caller whose message is being handled, to have it dropped.
struct Misconduct : std::runtime_error {
    using runtime_error::runtime_error;
};

// The overhead is charged for every message, so a stream of messages without payload uses up the
// allowance too.
std::size_t costOf(const Message& message)
{
    const auto* data = std::get_if<Data>(&message);
    return limits::MessageOverhead + (data ? data->payload.size() : 0);
}

} // namespace

void Switchboard::connected(ConnectionId id, Origin origin, Time now)
{
    callers_.emplace(
        id, Caller{.id = id, .origin = origin, .connectedAt = now, .traffic = {limits::RequestTraffic, now}});
}

void Switchboard::received(ConnectionId id, core::ByteView bytes, Time now)
{
    if (!callers_.contains(id))
        return;
    // An unordered_map keeps this reference good while others come and go. Only erasing this
    // caller ends it, which is why the loop looks the id up again before each use.
    Caller& caller = callers_.at(id);
    caller.reader.feed(bytes);
    try {
        // Any message may be the caller's last.
        while (callers_.contains(id)) {
            const std::optional<Message> message = caller.reader.next();
            if (!message)
                break;
            handle(caller, *message, now);
        }
    } catch (const core::MalformedBytes&) {
        drop(id, "it sent garbage");
    } catch (const Misconduct& misconduct) {
        drop(id, misconduct.what());
    }
}

void Switchboard::disconnected(ConnectionId id)
{
    // Out of the map first, so nothing below can reach this caller through it, while the extracted
    // node keeps its room and peer readable. An id that was dropped or hung up before isn't found,
    // so no room hears of it twice.
    const auto gone = callers_.extract(id);
    if (gone.empty() || !gone.mapped().room)
        return;

    Room& room = *gone.mapped().room;
    const PeerId peer = gone.mapped().peer;
    if (peer == HostPeer)
        return closeRoom(room, "its host has gone");
    std::erase_if(room.joiners, [peer](const Place& place) { return place.peer == peer; });
    tellHost(room, Left{peer});
}

void Switchboard::drop(ConnectionId id, const std::string& why)
{
    ++drops_[why]; // not a line each: anyone can get dropped thousands of times a second
    wires_.cut(id);
    // Cutting doesn't call back, so the room has to be told from here.
    disconnected(id);
}

void Switchboard::boundTotalBacklog(const std::vector<ConnectionId>& connections)
{
    std::size_t total = 0;
    std::vector<std::pair<std::size_t, ConnectionId>> behind;
    for (const ConnectionId id : connections) {
        const std::size_t bytes = wires_.backlog(id);
        total += bytes;
        if (bytes > 0)
            behind.emplace_back(bytes, id);
    }

    // Largest first, so that few have to go. With 50, 30 and 10 waiting and a limit of 60, the
    // total is 90; dropping the first leaves 40, and the other two stay.
    std::ranges::sort(behind, std::greater());
    for (const auto& [bytes, id] : behind) {
        if (total <= limits::TotalBacklog)
            break;
        drop(id, "it is furthest behind, and memory is short");
        total -= bytes;
    }
}

void Switchboard::expire(Time now)
{
    // Collected first, because drop erases from callers_ and would break a loop over it.
    std::vector<ConnectionId> loiterers;
    for (const auto& [id, caller] : callers_) {
        if (!caller.room && now >= caller.connectedAt + limits::TimeToBind)
            loiterers.push_back(id);
    }
    for (const ConnectionId id : loiterers)
        drop(id, "it never entered a room");

    for (Room* room : rooms_.abandoned(now))
        closeRoom(*room, "its host never came");
    frontDesk_.forgetIdleAddresses(now);
    sumUpDrops(now);
}

void Switchboard::sumUpDrops(Time now)
{
    // nextSummary_ stays put while there is nothing to report, so the first drop after a long
    // quiet is logged at the next call.
    if (drops_.empty() || now < nextSummary_)
        return;
    nextSummary_ = now + limits::DropsSummary;

    std::string reasons;
    // Three floods and one bad ticket give "it flooded the relay (3), its ticket was refused (1)".
    // The exchange empties drops_ for the next summary.
    for (const auto& [why, count] : std::exchange(drops_, {}))
        reasons += (reasons.empty() ? "" : ", ") + why + " (" + std::to_string(count) + ')';
    wires_.log("connections dropped: " + reasons);
}

void Switchboard::handle(Caller& caller, const Message& message, Time now)
{
    if (!caller.traffic.spend(static_cast<double>(costOf(message)), now))
        throw Misconduct("it flooded the relay");
    if (!caller.room)
        return serveRequest(caller, message, now);

    const auto* data = std::get_if<Data>(&message);
    if (!data)
        throw Misconduct("it sent a message that has no place in a room");
    if (caller.peer == HostPeer)
        forwardFromHost(*caller.room, *data);
    else
        forwardFromJoiner(caller, *data);
}

void Switchboard::serveRequest(Caller& caller, const Message& message, Time now)
{
    if (const auto* request = std::get_if<Bind>(&message))
        return bind(caller, request->ticket, now);

    const std::optional<Message> reply = frontDesk_.answer(message, caller.origin, now);
    if (!reply)
        throw Misconduct("it sent a message that is no request");
    wires_.send(caller.id, encode(*reply));
}

void Switchboard::bind(Caller& caller, const Ticket& ticket, Time now)
{
    Room* room = rooms_.withId(ticket.room);
    Place* place = room ? room->reservedFor(ticket.key, now) : nullptr;
    if (!place) {
        wires_.send(caller.id, encode(Refused{Reason::BadTicket}));
        ++drops_["its ticket was refused"];
        // Hung up, not cut, so that the refusal still goes out. The caller is erased here and must
        // not be touched afterwards.
        return hangUp(caller.id, limits::AfterRefusal);
    }
    const bool isHost = place->peer == HostPeer;
    // Checked before the caller is seated: drop then finds no room on it, and the host hears
    // neither of its coming nor of its going.
    if (!isHost && hostIsSwamped(*room))
        throw Misconduct("its host is too far behind to let it in");

    place->connection = caller.id;
    caller.room = room;
    caller.peer = place->peer;
    caller.traffic = Allowance(isHost ? limits::HostTraffic : limits::JoinerTraffic, now);
    if (isHost) {
        rooms_.stopWaitingForHost(*room);
        // What joiners caused before the host came goes out in one piece, ahead of anything newer,
        // so the host sees events in their order.
        wires_.send(caller.id, std::exchange(room->earlyMail, {}));
    } else {
        tellHost(*room, Joined{caller.peer});
        grantHost(*room, limits::Welcome);
    }
}

void Switchboard::forwardFromHost(const Room& room, const Data& data)
{
    const std::optional<ConnectionId> joiner = room.connectionOfJoiner(data.peer);
    if (!joiner)
        return; // The host may not have heard yet that it has left.
    // A slow joiner is dropped alone, and the host and the others carry on. The check comes before
    // sending, so one message may still take the backlog past the limit.
    if (wires_.backlog(*joiner) > limits::Backlog)
        return drop(*joiner, "it doesn't read");
    // On the way in, peer names the addressee; on the way out, it names the sender.
    wires_.send(*joiner, encode(Data{HostPeer, data.payload}));
}

void Switchboard::forwardFromJoiner(const Caller& joiner, const Data& data)
{
    Room& room = *joiner.room;
    if (data.peer != HostPeer)
        throw Misconduct("it addressed another joiner");
    if (hostIsSwamped(room))
        throw Misconduct("it sent more than its host takes");

    tellHost(room, Data{joiner.peer, data.payload});
    // The host may pass this on to everyone, and that must never count as the host's flood.
    grantHost(room, costOf(data) * room.maxJoiners);
}

bool Switchboard::hostIsSwamped(const Room& room) const
{
    // Until the host binds, its mail piles up in the relay's memory instead of on a connection, so
    // that pile has its own limit.
    if (!room.host.connection)
        return room.earlyMail.size() > limits::EarlyMail;
    return wires_.backlog(*room.host.connection) > limits::Backlog;
}

void Switchboard::tellHost(Room& room, const Message& message)
{
    const core::Bytes frame = encode(message);
    if (room.host.connection)
        wires_.send(*room.host.connection, frame);
    else
        room.earlyMail.insert(room.earlyMail.end(), frame.begin(), frame.end());
}

// Before the host has bound this does nothing. Afterwards its place keeps the connection until the
// room closes, so at() finds the caller. For example, a joiner's message that costs 100, in a room
// for 7 joiners, lets the host send 700 more.
void Switchboard::grantHost(const Room& room, std::size_t bytes)
{
    if (room.host.connection)
        callers_.at(*room.host.connection).traffic.grant(static_cast<double>(bytes));
}

void Switchboard::closeRoom(Room& room, const std::string& why)
{
    // Each seated joiner leaves callers_ before the room is closed, so no caller is left pointing
    // to it. The host is already gone from there or never came.
    for (const Place& joiner : room.joiners) {
        if (joiner.connection)
            hangUp(*joiner.connection, limits::AfterRoomEnd);
    }
    wires_.log("room " + std::to_string(room.number) + " closed: " + why);
    rooms_.close(room);
}

void Switchboard::hangUp(ConnectionId id, std::size_t mostToDiscard)
{
    wires_.hangUp(id, mostToDiscard);
    callers_.erase(id);
}

} // namespace relay
