#pragma once

#include "Platform/Core/Bytes.h"

#include <utility>

namespace support {

/// A plain blocking TCP socket on 127.0.0.1. A call that is kept waiting for long throws std::system_error.
class Socket {
public:
    static Socket connectTo(std::uint16_t port);
    /// Listens on a free port.
    static Socket listen();

    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~Socket();

    int descriptor() const { return descriptor_; }
    std::uint16_t localPort() const;

    Socket accept() const;

    /// False if the connection has ended.
    bool write(core::ByteView bytes) const;
    /// Waits for some bytes, which are valid until this thread's next read. Empty at the connection's end.
    core::ByteView read() const;

private:
    explicit Socket(int descriptor);

    int descriptor_;
};

} // namespace support
