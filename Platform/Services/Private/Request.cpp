/*
 * Puts one question to the relay, driven by repeated calls to advance(): it connects once the
 * look-up is done, sends the question and reads what has arrived. If the relay refuses the token,
 * the request signs in on the same connection and asks again with the new one. Failures of the
 * look-up, the connection or the exchange come out as exceptions, and a single deadline, set at
 * construction, covers all these steps together.
 */
#include "Platform/Services/Private/Request.h"

#include "Platform/Services/Errors.h"
#include "Platform/Services/Private/Lookup.h"

namespace services {

using namespace std::chrono_literals;

namespace {

/// Short of the five seconds that are promised, since the end is noticed only at the next poll.
constexpr auto Patience = 4500ms;

} // namespace

Request::Request(asio::io_context& io, RelayAddress relay, std::optional<relay::Token>& token,
                 Question question)
    : io_(io),
      server_(std::move(relay)),
      token_(token),
      question_(std::move(question)),
      deadline_(std::chrono::steady_clock::now() + Patience),
      lookup_(lookUp(server_.host))
{}

Request::~Request()
{
    if (channel_)
        channel_->abort();
}

std::optional<relay::Message> Request::advance()
try {
    if (!channel_ && lookup_.wait_for(0s) == std::future_status::ready)
        connect();
    if (channel_) {
        // Tried before the checks below, so a reply that is already here counts even if the
        // connection has closed or the deadline has passed.
        if (std::optional<relay::Message> reply = awaitReply())
            return reply;
        if (!channel_->isOpen())
            throw RequestFailed("no connection to the relay");
    }
    if (std::chrono::steady_clock::now() >= deadline_)
        throw RequestFailed("the relay gave no answer in time");
    return std::nullopt;
} catch (const core::MalformedBytes&) {
    throw RequestFailed("the relay's answer makes no sense");
} catch (const std::system_error& error) {
    throw RequestFailed("can't find " + server_.host + ": " + error.code().message());
}

void Request::connect()
{
    const asio::ip::address_v4 address = lookup_.get();
    // The name gives way to the numeric address, which server() then hands out for later
    // connections.
    server_.host = address.to_string();
    channel_ = relay::Channel::connect(io_, {address, server_.port}, [this](core::ByteView bytes) {
        reader_.feed(bytes);
        if (reader_.unreadBytes() > relay::MaxBodyLength)
            channel_->abort(); // No relay says this much.
    });
    ask();
}

// Without a token, a blank one draws the same refusal as one from before the relay's restart.
void Request::ask()
{
    send(question_(token_.value_or(relay::Token{})));
}

void Request::send(const relay::Message& message)
{
    channel_->queue(relay::encode(message));
    channel_->flush();
}

std::optional<relay::Message> Request::awaitReply()
{
    while (std::optional<relay::Message> reply = reader_.next()) {
        // Stored at any stage, so a sign-in that was itself the question also leaves its token
        // behind before it is returned.
        if (const auto* signedIn = std::get_if<relay::SignedIn>(&*reply))
            token_ = signedIn->token;

        if (const auto* refused = std::get_if<relay::Refused>(&*reply)) {
            handleRefusal(refused->reason);
        } else if (stage_ == Stage::SigningIn) {
            stage_ = Stage::AskingAgain;
            ask();
        } else {
            return reply;
        }
    }
    return std::nullopt;
}

void Request::handleRefusal(relay::Reason reason)
{
    // Only the first question earns a sign-in. A BadToken moves Asking to SigningIn, the reply
    // moves that to AskingAgain, and another BadToken there throws, so the exchange can't go round
    // in circles.
    if (reason == relay::Reason::BadToken && stage_ == Stage::Asking) {
        stage_ = Stage::SigningIn;
        return send(relay::SignIn{});
    }
    const std::string why(relay::describe(reason));
    if (reason == relay::Reason::BadToken || reason == relay::Reason::WrongVersion)
        throw AuthenticationFailed(why);
    throw RequestFailed(why);
}

} // namespace services
