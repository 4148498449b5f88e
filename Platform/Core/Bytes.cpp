/*
 * Moves raw bytes into a message being built and off the front of one being read.
 */
#include "Platform/Core/Bytes.h"

namespace core {

ByteWriter& ByteWriter::raw(ByteView bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteView ByteReader::raw(std::size_t count)
{
    // std::span does not check a count past its end.
    if (count > left_.size())
        throw MalformedBytes("the message ends too early");
    const ByteView taken = left_.first(count);
    left_ = left_.subspan(count);
    return taken;
}

void ByteReader::expectEnd() const
{
    if (!atEnd())
        throw MalformedBytes("the message goes on past its end");
}

} // namespace core
