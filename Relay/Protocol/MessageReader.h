#pragma once

#include "Relay/Protocol/ByteQueue.h"
#include "Relay/Protocol/Messages.h"

#include <optional>

namespace relay {

/// Finds the messages in a stream of bytes, however it was cut up on the way.
class MessageReader {
public:
    void feed(core::ByteView bytes) { queue_.push(bytes); }

    /// The next message, once it is whole. A Data message's payload is valid until the reader is next used.
    /// Throws core::MalformedBytes, after which the stream is of no use.
    std::optional<Message> next();

    std::size_t unreadBytes() const { return queue_.waiting().size(); }

private:
    ByteQueue queue_;
};

} // namespace relay
