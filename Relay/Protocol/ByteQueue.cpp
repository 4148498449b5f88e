/*
 * Appends at the back, and copies the unread rest to a fresh buffer only once more than half was
 * popped.
 */
#include "Relay/Protocol/ByteQueue.h"

namespace relay {

void ByteQueue::push(core::ByteView bytes)
{
    trim();
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteQueue::trim()
{
    const core::ByteView rest = waiting();
    if (taken_ <= rest.size())
        return;
    bytes_ = core::Bytes(rest.begin(), rest.end());
    taken_ = 0;
}

} // namespace relay
