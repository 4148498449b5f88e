/*
 * Runs the switchboard on asio. Each accepted socket becomes a Channel whose callbacks pass its
 * bytes and its end to the switchboard, and the switchboard answers through the Wires calls. Those
 * only queue what is to be sent; every callback and tick finishes with flush, which writes it out.
 * A tick each second also expires what is overdue and resumes accepting.
 */
#include "Relay/Server.h"

#include "Relay/Log.h"

#include <utility>

namespace relay {

using asio::ip::tcp;

namespace {

constexpr std::chrono::seconds TickInterval{1};

/// Adding up every backlog is a walk over all connections, so it is done only after this much was sent.
constexpr std::size_t BacklogCheckInterval = limits::TotalBacklog / 16;

} // namespace

Server::Server(asio::io_context& io, const tcp::endpoint& address) : acceptor_(io, address), ticker_(io)
{
    accept();
    tick();
}

void Server::send(ConnectionId to, core::ByteView bytes)
{
    Channel& channel = *channels_.at(to);
    // Asked before queueing, while an idle channel still shows no backlog: the first message lists
    // it for flush, and later ones needn't.
    if (channel.backlog() == 0)
        unflushed_.push_back(&channel);
    channel.queue(bytes);
    sentSinceBacklogCheck_ += bytes.size();
}

std::size_t Server::backlog(ConnectionId connection) const
{
    return channels_.at(connection)->backlog();
}

void Server::hangUp(ConnectionId connection, std::size_t mostToDiscard)
{
    channels_.at(connection)->close(mostToDiscard);
}

void Server::cut(ConnectionId connection)
{
    channels_.at(connection)->abort();
}

void Server::log(const std::string& line)
{
    writeLog(line);
}

void Server::accept()
{
    if (channels_.size() >= limits::Connections)
        return pauseAccepting("too many connections");

    acceptor_.async_accept(newcomer_, [this](asio::error_code error, tcp::socket socket) {
        if (error)
            return pauseAccepting(error.message());
        // admit reads the address in newcomer_, which the next accept may overwrite, so it has to
        // come first.
        admit(std::move(socket));
        accept();
    });
}

// Trying again at once would only spin. Newcomers wait in the kernel's queue until the next tick.
void Server::pauseAccepting(const std::string& why)
{
    log("not accepting for now: " + why);
    acceptingPaused_ = true;
}

void Server::admit(tcp::socket socket)
{
    const ConnectionId id = ++lastId_;
    const auto onBytes = [this, id](core::ByteView bytes) {
        switchboard_.received(id, bytes, Time::clock::now());
        flush();
    };
    const auto onEnd = [this, id] {
        // Leaving a room may queue messages for others, so flush follows. It also empties
        // unflushed_, whose raw pointers must be gone before the channel is erased.
        switchboard_.disconnected(id);
        flush();
        channels_.erase(id);
    };
    asio::error_code reportedByRead;
    // With an error code to fill, a failure here doesn't throw.
    socket.set_option(tcp::socket::send_buffer_size(limits::SendBuffer), reportedByRead);
    channels_[id] = std::make_shared<Channel>(std::move(socket));
    channels_[id]->start(onBytes, onEnd);
    switchboard_.connected(id, newcomer_.address().to_v4().to_uint(), Time::clock::now());
}

void Server::tick()
{
    switchboard_.expire(Time::clock::now());
    flush();
    catchUpLog();
    // The flag is cleared before accept, which may pause and set it again. A pause leaves no
    // accept pending, so this never starts a second one.
    if (std::exchange(acceptingPaused_, false))
        accept();

    ticker_.expires_after(TickInterval);
    ticker_.async_wait([this](asio::error_code error) {
        if (!error)
            tick();
    });
}

void Server::flush()
{
    // Dropping callers can send to others and so add to unflushed_, which must not happen during
    // the loop below.
    if (sentSinceBacklogCheck_ >= BacklogCheckInterval)
        boundTotalBacklog();
    for (Channel* channel : unflushed_)
        channel->flush();
    unflushed_.clear();
}

void Server::boundTotalBacklog()
{
    sentSinceBacklogCheck_ = 0;

    std::vector<ConnectionId> connections;
    connections.reserve(channels_.size());
    // channels_ still holds connections that were hung up and are sending their rest, which the
    // switchboard itself has forgotten.
    for (const auto& [id, channel] : channels_)
        connections.push_back(id);
    switchboard_.boundTotalBacklog(connections);
}

} // namespace relay
