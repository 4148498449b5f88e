/*
 * Sorts a request by its type and gives back what was asked for, or a Refused with the reason.
 * Except for signing in, each handler checks the token before it looks at anything else, and
 * changes the rooms or the throttles only after its checks. The throttles go by origin, not by
 * player, so a new token doesn't get round them. A place granted here is only reserved, and lapses
 * if its ticket isn't used in time.
 */
#include "Relay/Rules/FrontDesk.h"

namespace relay {

std::optional<Message> FrontDesk::answer(const Message& message, Origin origin, Time now)
{
    if (const auto* request = std::get_if<SignIn>(&message))
        return signIn(*request);
    if (const auto* request = std::get_if<Allocate>(&message))
        return allocate(*request, origin, now);
    if (const auto* request = std::get_if<AskCode>(&message))
        return tellCode(*request);
    if (const auto* request = std::get_if<Join>(&message))
        return join(*request, origin, now);
    return std::nullopt;
}

void FrontDesk::forgetIdleAddresses(Time now)
{
    newRooms_.forgetIdle(now);
    wrongCodes_.forgetIdle(now);
}

Message FrontDesk::signIn(const SignIn& request) const
{
    if (request.version != ProtocolVersion)
        return Refused{Reason::WrongVersion};
    return SignedIn{tokens_.issue()};
}

Message FrontDesk::allocate(const Allocate& request, Origin origin, Time now)
{
    if (!tokens_.hasIssued(request.token))
        return Refused{Reason::BadToken};
    if (request.maxJoiners < 1 || request.maxJoiners > limits::JoinersInARoom)
        return Refused{Reason::BadRequest};
    if (!newRooms_.allows(origin, now) || rooms_.hostless(origin) >= limits::HostlessRooms)
        return Refused{Reason::TooManyTries};
    if (rooms_.count() >= limits::Rooms)
        return Refused{Reason::RelayFull};

    // Comes after every check, so a refused request isn't counted as a new room.
    newRooms_.count(origin, now);
    const Room& room = rooms_.open(request.token.player, origin, request.maxJoiners, now);
    wires_.log("room " + std::to_string(room.number) + " opened");
    return Granted{{room.id, room.host.key}};
}

Message FrontDesk::tellCode(const AskCode& request)
{
    if (!tokens_.hasIssued(request.token))
        return Refused{Reason::BadToken};
    const Room* room = rooms_.withId(request.room);
    // Someone else's room gets the same reply as a missing one, so the asker can't tell that the
    // id exists.
    if (!room || room->owner != request.token.player)
        return Refused{Reason::NoSuchRoom};
    return Code{room->code};
}

Message FrontDesk::join(const Join& request, Origin origin, Time now)
{
    if (!tokens_.hasIssued(request.token))
        return Refused{Reason::BadToken};
    // A right code is refused too, or the guesser would still learn which one it is.
    if (!wrongCodes_.allows(origin, now))
        return Refused{Reason::TooManyTries};

    Room* room = rooms_.withCode(request.code);
    if (!room) {
        // Only a code that matches no room counts as wrong; finding a full room doesn't.
        wrongCodes_.count(origin, now);
        return Refused{Reason::NoSuchRoom};
    }
    if (const std::optional<Ticket> ticket = room->reserve(now))
        return Granted{*ticket};
    return Refused{Reason::RoomFull};
}

} // namespace relay
