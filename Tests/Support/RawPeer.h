#pragma once

#include "Relay/Protocol/MessageReader.h"
#include "Tests/Support/Socket.h"

namespace support {

/// Speaks the relay's protocol by hand, so it can also say what the game never would.
class RawPeer {
public:
    explicit RawPeer(Socket socket) : socket_(std::move(socket)) {}
    explicit RawPeer(std::uint16_t relayPort) : RawPeer(Socket::connectTo(relayPort)) {}

    const Socket& socket() const { return socket_; }

    /// Signs in, opens a room for three joiners and enters it as the host. Gives the room's code.
    std::string host();
    /// Signs in and enters the room as a joiner.
    void join(const std::string& code);

    /// False if the connection has ended.
    bool send(const relay::Message& message) const { return socket_.write(relay::encode(message)); }

    /// Waits for the next message; empty at the connection's end. A payload is valid until the next call.
    std::optional<relay::Message> receive();

    /// Throws if anything else comes next.
    template <class Expected>
    Expected expect()
    {
        return std::get<Expected>(receive().value());
    }

    template <class Reply>
    Reply ask(const relay::Message& request)
    {
        send(request);
        return expect<Reply>();
    }

private:
    Socket socket_;
    relay::MessageReader reader_;
};

} // namespace support
