#pragma once

#include "Platform/Services/RelayAddress.h"
#include "Relay/Protocol/Channel.h"
#include "Relay/Protocol/MessageReader.h"

#include <future>

namespace services {

/// One question to the relay, on a connection of its own, so nothing is left to mend when a relay restarts.
class Request {
public:
    using Question = std::function<relay::Message(const relay::Token&)>;

    /// `token` is the device's, and is replaced by any sign-in on the way.
    Request(asio::io_context& io, RelayAddress relay, std::optional<relay::Token>& token, Question question);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request();

    /// Moves on without waiting, and gives the reply once it is there.
    /// Throws AuthenticationFailed or RequestFailed, also for a refusal.
    std::optional<relay::Message> advance();

    /// Once there is a reply: the IPv4 address that it came from.
    const RelayAddress& server() const { return server_; }

private:
    void connect();
    void ask();
    void send(const relay::Message& message);
    std::optional<relay::Message> awaitReply();
    void handleRefusal(relay::Reason reason);

    enum class Stage { Asking, SigningIn, AskingAgain };

    asio::io_context& io_;
    RelayAddress server_;
    std::optional<relay::Token>& token_;
    Question question_;
    std::chrono::steady_clock::time_point deadline_;
    std::future<asio::ip::address_v4> lookup_;
    std::shared_ptr<relay::Channel> channel_;
    relay::MessageReader reader_;
    Stage stage_ = Stage::Asking;
};

} // namespace services
