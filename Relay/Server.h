#pragma once

#include "Relay/Protocol/Channel.h"
#include "Relay/Rules/Switchboard.h"

namespace relay {

/// Joins the switchboard to real sockets and the real clock. It serves while the io_context runs.
class Server final : private Wires {
public:
    /// Throws std::system_error if it can't listen there.
    Server(asio::io_context& io, const asio::ip::tcp::endpoint& address);

    asio::ip::tcp::endpoint address() const { return acceptor_.local_endpoint(); }

private:
    void send(ConnectionId to, core::ByteView bytes) override;
    std::size_t backlog(ConnectionId connection) const override;
    void hangUp(ConnectionId connection, std::size_t mostToDiscard) override;
    void cut(ConnectionId connection) override;
    void log(const std::string& line) override;

    void accept();
    void pauseAccepting(const std::string& why);
    void admit(asio::ip::tcp::socket socket);
    void tick();
    void flush();
    void boundTotalBacklog();

    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::endpoint newcomer_;
    asio::steady_timer ticker_;
    bool acceptingPaused_ = false;

    Switchboard switchboard_{*this};
    std::unordered_map<ConnectionId, std::shared_ptr<Channel>> channels_;
    ConnectionId lastId_ = 0;
    std::vector<Channel*> unflushed_;
    std::size_t sentSinceBacklogCheck_ = 0;
};

} // namespace relay
