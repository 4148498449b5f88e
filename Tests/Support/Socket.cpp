/*
 * Opens blocking loopback sockets and moves bytes through them. Connected, listening and accepted
 * descriptors all pass through the private constructor, which rejects a failed call and sets the
 * same options. Other failures become std::system_error through checked(), except that a
 * connection ended by the peer counts as zero bytes moved.
 */
#include "Tests/Support/Socket.h"

#include "Tests/Support/Eventually.h"
#include "Tests/Support/SystemCall.h"

#include <array>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace support {

namespace {

sockaddr_in loopback(std::uint16_t port)
{
    return {
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

sockaddr* generic(sockaddr_in& address)
{
    return reinterpret_cast<sockaddr*>(&address);
}

/// A connection that the peer has ended is no error here: it moves no bytes.
std::size_t bytesMoved(ssize_t result, const char* call)
{
    if (result < 0 && (errno == ECONNRESET || errno == EPIPE))
        return 0;
    return checked(result, call);
}

} // namespace

Socket::Socket(int descriptor) : descriptor_(checked(descriptor, "opening a socket"))
{
    const int on = 1;
    const timeval patience{.tv_sec = Patience.count(), .tv_usec = 0};
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A recv or send that outlasts the timeout fails with EAGAIN, which bytesMoved() leaves to
    // checked() to throw.
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
}

Socket::~Socket()
{
    // A moved-from socket holds -1 and has nothing to close.
    if (descriptor_ >= 0)
        close(descriptor_);
}

Socket Socket::connectTo(std::uint16_t port)
{
    // The descriptor has its owner before connect is tried, so it is closed even if that throws.
    Socket made(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address = loopback(port);
    checked(connect(made.descriptor_, generic(address), sizeof address), "connect");
    return made;
}

Socket Socket::listen()
{
    Socket made(socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 lets the kernel choose one, which localPort() then tells.
    sockaddr_in address = loopback(0);
    checked(bind(made.descriptor_, generic(address), sizeof address), "bind");
    checked(::listen(made.descriptor_, SOMAXCONN), "listen");
    return made;
}

std::uint16_t Socket::localPort() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    checked(getsockname(descriptor_, generic(address), &size), "getsockname");
    return ntohs(address.sin_port);
}

Socket Socket::accept() const
{
    return Socket(::accept(descriptor_, nullptr, nullptr));
}

bool Socket::write(core::ByteView bytes) const
{
    // MSG_NOSIGNAL turns the SIGPIPE of a closed connection, which would end the process, into
    // EPIPE.
    return bytesMoved(send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send") == bytes.size();
}

core::ByteView Socket::read() const
{
    // All sockets of a thread share this buffer, so a read on one overwrites the view got from
    // another.
    thread_local std::array<std::uint8_t, 65536> buffer;
    return {buffer.data(), bytesMoved(recv(descriptor_, buffer.data(), buffer.size(), 0), "recv")};
}

} // namespace support
