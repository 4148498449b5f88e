#include "Relay/Protocol/Channel.h"

#include <asio/post.hpp>

#include <netinet/tcp.h>

namespace relay {

using asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

/// One read takes no more, so that a busy peer can't keep the others waiting.
constexpr std::size_t ReadSize = 32768;

constexpr auto ProbeAfter = 10s;
constexpr auto ProbeEvery = 2s;
constexpr auto GiveUpAfter = 20s;

void setTcpOption(tcp::socket& socket, int option, std::int64_t value)
{
    const auto asInt = static_cast<int>(value);
    setsockopt(socket.native_handle(), IPPROTO_TCP, option, &asInt, sizeof asInt);
}

/// The kernel watches for a dead peer, not a heartbeat of ours: a device that is busy or paused is alive.
/// An option fails only on a broken socket, which the first read then reports.
void tune(tcp::socket& socket)
{
    asio::error_code ignored;
    socket.non_blocking(true, ignored);
    socket.set_option(tcp::no_delay(true), ignored);
    socket.set_option(tcp::socket::keep_alive(true), ignored);
    setTcpOption(socket, TCP_KEEPIDLE, ProbeAfter / 1s);
    setTcpOption(socket, TCP_KEEPINTVL, ProbeEvery / 1s);
    setTcpOption(socket, TCP_USER_TIMEOUT, GiveUpAfter / 1ms);
}

} // namespace

Channel::Channel(tcp::socket socket) : socket_(std::move(socket)), closingDeadline_(socket_.get_executor()) {}

std::shared_ptr<Channel> Channel::connect(asio::io_context& io, const tcp::endpoint& peer, Receiver receiver)
{
    auto channel = std::make_shared<Channel>(tcp::socket(io));
    channel->socket_.async_connect(peer, [channel](asio::error_code error) {
        if (error)
            channel->abort();
    });
    channel->start(std::move(receiver));
    return channel;
}

void Channel::start(Receiver receiver, std::function<void()> onEnd)
{
    receiver_ = std::move(receiver);
    onEnd_ = std::move(onEnd);
    tune(socket_);
    awaitInput();
}

void Channel::queue(core::ByteView bytes)
{
    if (isOpen())
        outbox_.push(bytes);
}

void Channel::flush()
{
    if (awaitingRoom_ || !socket_.is_open())
        return;

    asio::error_code error;
    while (backlog() > 0 && !error)
        outbox_.pop(socket_.write_some(asio::buffer(outbox_.waiting().data(), backlog()), error));
    outbox_.trim();

    if (error == asio::error::would_block)
        awaitRoomToWrite();
    else if (error)
        outbox_ = {}; // The reading side ends the channel, after what the peer sent before it went.
    else if (closing_)
        socket_.shutdown(tcp::socket::shutdown_send, error);
}

void Channel::readNow()
{
    paused_ = false;
    if (!socket_.is_open())
        return;

    thread_local std::array<std::uint8_t, ReadSize> buffer;
    asio::error_code error;
    const std::size_t count = socket_.read_some(asio::buffer(buffer), error);
    if (error && error != asio::error::would_block)
        return abort();

    if (closing_) {
        if (count > leftToDiscard_)
            return abort();
        leftToDiscard_ -= count;
    } else if (count > 0) {
        receiver_({buffer.data(), count});
    }
    awaitInput();
}

// Closing a socket with unread input resets the connection and discards what is still unsent. So this only
// ends our side, and reads on until the peer has ended its own.
void Channel::close(std::size_t mostToDiscard)
{
    if (!isOpen())
        return;
    closing_ = true;
    leftToDiscard_ = mostToDiscard;
    paused_ = false;
    flush();
    awaitInput();

    closingDeadline_.expires_after(GiveUpAfter);
    closingDeadline_.async_wait([self = shared_from_this()](asio::error_code) { self->abort(); });
}

void Channel::abort()
{
    if (!socket_.is_open())
        return;
    asio::error_code ignored;
    socket_.close(ignored);
    closingDeadline_.cancel();
    outbox_ = {};
    if (onEnd_)
        asio::post(socket_.get_executor(), std::move(onEnd_));
}

// Waiting for readiness, not for a read, is what lets every channel share one buffer.
void Channel::awaitInput()
{
    if (awaitingInput_ || paused_ || !socket_.is_open())
        return;
    awaitingInput_ = true;
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](asio::error_code) {
        self->awaitingInput_ = false;
        self->readNow();
    });
}

void Channel::awaitRoomToWrite()
{
    awaitingRoom_ = true;
    socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](asio::error_code) {
        self->awaitingRoom_ = false;
        self->flush();
    });
}

} // namespace relay
