/*
 * Carries one device's messages to and from its room over a single relay channel. start() connects
 * and claims the place; from then on incoming bytes collect in the inbox, and each receive() takes
 * at most one message out and turns it into an event. An unexpected message, malformed bytes or a
 * lost connection all lead to one Closed event, after which receive() yields nothing.
 */
#include "Platform/Services/Private/RelayTransport.h"

namespace services {

using Kind = net::TransportEvent::Kind;

static_assert(net::HostId == relay::HostPeer);

namespace {

/// Beyond this, input is left in the socket until the game has caught up, and output loses the room.
constexpr std::size_t QueueLimit = 16 << 20;

} // namespace

RelayTransport::RelayTransport(asio::io_context& io, Place place, Role role)
    : io_(io), place_(std::move(place)), role_(role)
{}

RelayTransport::~RelayTransport()
{
    if (channel_)
        channel_->close(QueueLimit);
}

bool RelayTransport::start()
{
    asio::error_code badAddress;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(place_.server.host, badAddress);
    // A second start is refused, and so is a host name, since no look-up is done here.
    if (channel_ || badAddress)
        return false;

    channel_ = relay::Channel::connect(io_, {address, place_.server.port}, [this](core::ByteView bytes) {
        inbox_.feed(bytes);
        if (inbox_.unreadBytes() > QueueLimit)
            channel_->pauseReading();
    });
    // Written here so that it precedes anything from send(), which needs an open channel.
    write(relay::Bind{{place_.id, place_.key}});
    return true;
}

bool RelayTransport::isOpen() const
{
    return channel_ && channel_->isOpen();
}

void RelayTransport::send(net::ClientId to, core::ByteView message)
{
    // A joiner can address only the host. Other messages are dropped silently, as are all messages
    // while the channel isn't open.
    if (isOpen() && (role_ == Role::Host || to == net::HostId))
        write(relay::Data{to, message});
}

std::optional<net::TransportEvent> RelayTransport::receive()
try {
    if (!channel_ || toldClosed_)
        return std::nullopt;

    if (const std::optional<relay::Message> message = nextMessage()) {
        std::optional<net::TransportEvent> event = eventOf(*message);
        return event ? std::move(*event) : closeForGood();
    }
    // Checked only when no message is left, so what arrived before the connection ended is still
    // delivered ahead of Closed.
    if (!channel_->isOpen())
        return closeForGood();
    return std::nullopt;
} catch (const core::MalformedBytes&) {
    return closeForGood();
}

void RelayTransport::write(const relay::Message& message)
{
    channel_->queue(relay::encode(message));
    channel_->flush();
    if (channel_->backlog() > QueueLimit)
        channel_->abort();
}

std::optional<relay::Message> RelayTransport::nextMessage()
{
    if (std::optional<relay::Message> message = inbox_.next())
        return message;
    channel_->readNow();
    return inbox_.next();
}

/// Empty for a refusal, and for anything else that the relay doesn't say to this role within a room.
std::optional<net::TransportEvent> RelayTransport::eventOf(const relay::Message& message) const
{
    // A host accepts events about any peer but itself; a joiner accepts only data, and only from
    // the host. A Joined sent to a joiner therefore gives no event, and receive() closes the
    // connection.
    const auto event = [this](Kind kind, relay::PeerId peer, core::ByteView bytes = {}) {
        const bool expected =
            role_ == Role::Host ? peer != relay::HostPeer : peer == relay::HostPeer && kind == Kind::Message;
        return expected ? std::optional(net::TransportEvent{kind, peer, {bytes.begin(), bytes.end()}})
                        : std::nullopt;
    };
    if (const auto* data = std::get_if<relay::Data>(&message))
        return event(Kind::Message, data->peer, data->payload);
    if (const auto* joined = std::get_if<relay::Joined>(&message))
        return event(Kind::Joined, joined->peer);
    if (const auto* left = std::get_if<relay::Left>(&message))
        return event(Kind::Left, left->peer);
    return std::nullopt;
}

net::TransportEvent RelayTransport::closeForGood()
{
    channel_->abort();
    toldClosed_ = true;
    return {Kind::Closed};
}

} // namespace services
