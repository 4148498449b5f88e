#pragma once

#include "Relay/Protocol/ByteQueue.h"

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <functional>
#include <memory>

namespace relay {

/// A TCP connection as both ends use it: no call blocks, a dead peer is noticed, and closing loses nothing.
/// It keeps itself alive until it has ended.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    /// Gets the bytes as they arrive, but none after close() or abort().
    using Receiver = std::function<void(core::ByteView)>;

    explicit Channel(asio::ip::tcp::socket socket);

    /// Bytes may be sent at once. If the peer can't be reached, the channel ends.
    static std::shared_ptr<Channel> connect(asio::io_context& io, const asio::ip::tcp::endpoint& peer,
                                            Receiver receiver);

    /// Begins to read. `onEnd` runs once the socket is closed, for whatever reason, and never within a call.
    void start(Receiver receiver, std::function<void()> onEnd = {});

    bool isOpen() const { return socket_.is_open() && !closing_; }

    /// Holds the bytes until flush(), so that many messages cost one system call.
    void queue(core::ByteView bytes);
    void flush();
    std::size_t backlog() const { return outbox_.waiting().size(); }

    /// Leaves what arrives in the socket, until the next readNow().
    void pauseReading() { paused_ = true; }
    void readNow();

    /// Ends once the peer has everything that was queued, or has had time enough to take it. What the peer
    /// sends meanwhile is thrown away, and more than `mostToDiscard` bytes of it end the channel at once.
    void close(std::size_t mostToDiscard);
    void abort();

private:
    void awaitInput();
    void awaitRoomToWrite();

    asio::ip::tcp::socket socket_;
    asio::steady_timer closingDeadline_;
    Receiver receiver_;
    std::function<void()> onEnd_;
    ByteQueue outbox_;
    std::size_t leftToDiscard_ = 0;
    bool awaitingInput_ = false;
    bool awaitingRoom_ = false;
    bool paused_ = false;
    bool closing_ = false;
};

} // namespace relay
