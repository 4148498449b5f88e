/*
 * Turns messages into frames and back from one list of fields per message, so that writing and
 * reading can't disagree on the order. encode() and decode() both walk that list through
 * forEachField(), one with a FieldWriter and the other with a FieldReader, and the type of each
 * field picks the overload that handles it. The type byte is the variant's index: encode() writes
 * it first, and decode() makes a blank message from it, whose fields are then filled in.
 */
#include "Relay/Protocol/Messages.h"

#include <algorithm>
#include <tuple>

namespace relay {

namespace {

// The fields of each message in their order on the wire, for writing and reading alike.
// clang-format off
auto fields(SignIn& m)   { return std::tie(m.version); }
auto fields(SignedIn& m) { return std::tie(m.token.player, m.token.signature); }
auto fields(Allocate& m) { return std::tie(m.token.player, m.token.signature, m.maxJoiners); }
auto fields(Join& m)     { return std::tie(m.token.player, m.token.signature, m.code); }
auto fields(Granted& m)  { return std::tie(m.ticket.room, m.ticket.key); }
auto fields(AskCode& m)  { return std::tie(m.token.player, m.token.signature, m.room); }
auto fields(Code& m)     { return std::tie(m.text); }
auto fields(Refused& m)  { return std::tie(m.reason); }
auto fields(Bind& m)     { return std::tie(m.ticket.room, m.ticket.key); }
auto fields(Joined& m)   { return std::tie(m.peer); }
auto fields(Left& m)     { return std::tie(m.peer); }
auto fields(Data& m)     { return std::tie(m.peer, m.payload); }
// clang-format on

void forEachField(Message& message, auto&& handle)
{
    // The comma fold runs from left to right, which keeps the fields in their wire order.
    const auto handleAll = [&](auto&... field) { (handle(field), ...); };
    std::visit([&](auto& known) { std::apply(handleAll, fields(known)); }, message);
}

struct FieldWriter {
    core::ByteWriter& out;

    void operator()(std::unsigned_integral auto number) const { out.number(number); }
    void operator()(Reason reason) const { out.number(static_cast<std::uint8_t>(reason)); }
    // Ids, keys and signatures come here too, as views of their arrays. Their size is fixed, so
    // the reader needs no length for them.
    void operator()(core::ByteView bytes) const { out.raw(bytes); }
    void operator()(const std::string& text) const { out.raw(core::Bytes(text.begin(), text.end())); }
};

/// A text or a payload is always the last field, and takes the rest of the body.
struct FieldReader {
    core::ByteReader& in;

    template <std::unsigned_integral T>
    void operator()(T& number) const
    {
        number = in.number<T>();
    }

    template <std::size_t Size>
    void operator()(std::array<std::uint8_t, Size>& bytes) const
    {
        std::ranges::copy(in.raw(Size), bytes.begin());
    }

    void operator()(std::string& text) const
    {
        const core::ByteView bytes = in.rest();
        text.assign(bytes.begin(), bytes.end());
    }

    void operator()(Reason& reason) const { reason = static_cast<Reason>(in.number<std::uint8_t>()); }
    void operator()(core::ByteView& payload) const { payload = in.rest(); }
};

// Turns a number known only at run time into an alternative of the variant, by comparing it with
// one index after another. Type 2 matches at the third step and gives a blank Allocate; 12 matches
// none of the twelve and throws.
template <std::size_t Index = 0>
Message blankMessage(std::size_t type)
{
    if constexpr (Index == std::variant_size_v<Message>)
        throw core::MalformedBytes("unknown type of message");
    else
        return type == Index ? Message(std::in_place_index<Index>) : blankMessage<Index + 1>(type);
}

} // namespace

std::string_view describe(Reason reason)
{
    switch (reason) {
    case Reason::WrongVersion:
        return "the relay speaks another version of the protocol";
    case Reason::BadToken:
        return "not signed in";
    case Reason::BadRequest:
        return "the request makes no sense";
    case Reason::NoSuchRoom:
        return "there is no such room";
    case Reason::RoomFull:
        return "the room is full";
    case Reason::TooManyTries:
        return "too many tries from this address";
    case Reason::RelayFull:
        return "the relay is full";
    case Reason::BadTicket:
        return "the ticket opens no place";
    }
    // Reached by a number that this side doesn't know, since FieldReader casts whatever byte
    // arrives.
    return "refused for an unknown reason";
}

// Takes its own copy because fields() ties references that aren't const.
core::Bytes encode(Message message)
{
    core::ByteWriter body;
    body.number(static_cast<std::uint8_t>(message.index()));
    forEachField(message, FieldWriter{body});

    const std::size_t length = body.bytes().size();
    // A Data message with a full payload just fits: 1 + 8 + 6000 = 6009 bytes. The check also
    // keeps the cast to BodyLength below from cutting the length short.
    if (length > MaxBodyLength)
        throw std::length_error("the message is too long for the relay");
    return core::ByteWriter().number(static_cast<BodyLength>(length)).raw(body.bytes()).bytes();
}

Message decode(core::ByteView body)
{
    core::ByteReader in(body);
    Message message = blankMessage(in.number<std::uint8_t>());
    forEachField(message, FieldReader{in});
    // Matters for messages of a fixed size; one that ends in a text or a payload has already taken
    // the rest.
    in.expectEnd();
    return message;
}

} // namespace relay
