/*
 * Declares a room transport that works through a relay, for the host or a joiner; it is started
 * once and then polled with receive().
 */
#pragma once

#include "Platform/Services/Rooms.h"
#include "Relay/Protocol/Channel.h"
#include "Relay/Protocol/MessageReader.h"

namespace services {

/// A device's connection to its room.
class RelayTransport final : public net::Transport {
public:
    enum class Role { Host, Joiner };

    RelayTransport(asio::io_context& io, Place place, Role role);
    RelayTransport(const RelayTransport&) = delete;
    RelayTransport& operator=(const RelayTransport&) = delete;
    ~RelayTransport() override;

    bool start() override;
    bool isOpen() const override;
    void send(net::ClientId to, core::ByteView message) override;
    std::optional<net::TransportEvent> receive() override;

private:
    void write(const relay::Message& message);
    std::optional<relay::Message> nextMessage();
    std::optional<net::TransportEvent> eventOf(const relay::Message& message) const;
    net::TransportEvent closeForGood();

    asio::io_context& io_;
    // Its server's host must be a literal IPv4 address, or start() returns false.
    Place place_;
    Role role_;
    std::shared_ptr<relay::Channel> channel_; ///< null before the start
    relay::MessageReader inbox_;
    // Set along with the Closed event, so that receive() reports the end just once.
    bool toldClosed_ = false;
};

} // namespace services
