#pragma once

#include "Platform/Core/Bytes.h"

#include <array>
#include <string>
#include <variant>

// What a device and the relay say to each other. docs/relay.md gives the bytes.
namespace relay {

constexpr std::uint8_t ProtocolVersion = 1;
constexpr std::size_t MaxPayload = 6000;
constexpr std::size_t CodeLength = 6;

using PlayerId = std::array<std::uint8_t, 16>;
using RoomId = std::array<std::uint8_t, 16>;
using Key = std::array<std::uint8_t, 32>;

/// Names a device within its room. Joiners count up from 1, and no number is used twice.
using PeerId = std::uint64_t;
constexpr PeerId HostPeer = 0;

/// Proves a sign-in, until the relay that gave it stops.
struct Token {
    PlayerId player = {};
    std::array<std::uint8_t, 32> signature = {};
};

/// Lets one connection take one place in a room.
struct Ticket {
    RoomId room = {};
    Key key = {};
};

enum class Reason : std::uint8_t {
    WrongVersion,
    BadToken,
    BadRequest,
    NoSuchRoom,
    RoomFull,
    TooManyTries,
    RelayFull,
    BadTicket
};
std::string_view describe(Reason reason);

// Requests, each with its reply. The reply to any of them may be Refused instead.

struct SignIn {
    std::uint8_t version = ProtocolVersion;
};
struct SignedIn {
    Token token;
};

struct Allocate {
    Token token;
    std::uint8_t maxJoiners = 0;
};
struct Join {
    Token token;
    std::string code;
};
struct Granted {
    Ticket ticket;
};

struct AskCode {
    Token token;
    RoomId room = {};
};
struct Code {
    std::string text;
};

struct Refused {
    Reason reason = {};
};

// Within a room.

/// Takes the ticket's place. There is no reply unless it is refused, and Data may follow at once.
struct Bind {
    Ticket ticket;
};
struct Joined {
    PeerId peer = 0;
};
struct Left {
    PeerId peer = 0;
};
struct Data {
    PeerId peer = 0;        ///< the receiver on the way to the relay, the sender on the way from it
    core::ByteView payload; ///< not owned; at most MaxPayload bytes
};

/// A message's position in this list is its type on the wire: add new ones at the end.
using Message =
    std::variant<SignIn, SignedIn, Allocate, Join, Granted, AskCode, Code, Refused, Bind, Joined, Left, Data>;

/// A frame is the length of its body, then the body: the message's type and its fields.
using BodyLength = std::uint16_t;
constexpr std::size_t MaxBodyLength = 1 + sizeof(PeerId) + MaxPayload;

/// The whole frame. Throws std::length_error if the message is too long for one.
core::Bytes encode(Message message);

/// Throws core::MalformedBytes. A Data message points into `body`.
Message decode(core::ByteView body);

} // namespace relay
