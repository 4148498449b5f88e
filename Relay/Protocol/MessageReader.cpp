/*
 * Cuts whole frames off the front of the queue; a partial one stays there until feed() completes
 * it.
 */
#include "Relay/Protocol/MessageReader.h"

namespace relay {

std::optional<Message> MessageReader::next()
{
    queue_.trim();
    if (unreadBytes() < sizeof(BodyLength))
        return std::nullopt;

    core::ByteReader frame(queue_.waiting());
    const auto bodyLength = frame.number<BodyLength>();
    if (bodyLength > MaxBodyLength)
        throw core::MalformedBytes("the message is too long");

    const std::size_t frameLength = sizeof(BodyLength) + bodyLength;
    if (unreadBytes() < frameLength)
        return std::nullopt;
    // This only moves an offset, so decode() can still read the frame; the next call's trim() may
    // free it.
    queue_.pop(frameLength);
    return decode(frame.raw(bodyLength));
}

} // namespace relay
