#pragma once

#include "Platform/Core/Bytes.h"

namespace relay {

/// Bytes that wait their turn. Once trimmed, an empty queue holds no memory: most of the relay's are empty.
class ByteQueue {
public:
    /// Valid until the next push() or trim().
    core::ByteView waiting() const { return core::ByteView(bytes_).subspan(taken_); }

    void push(core::ByteView bytes);
    void pop(std::size_t count) { taken_ += count; }

    /// Frees what was popped, once that is worth the copying.
    void trim();

private:
    core::Bytes bytes_;
    std::size_t taken_ = 0;
};

} // namespace relay
