#pragma once

#include "Platform/Core/Answer.h"
#include "Platform/Services/Errors.h"
#include "Platform/Services/Private/Request.h"

#include <list>

namespace services {

/// What a Runtime holds: this device's dealings with its relay.
class Session {
public:
    explicit Session(RelayAddress relay);
    ~Session();

    /// Throws std::logic_error if there is none.
    static Session& live();

    void poll();

    asio::io_context& io() { return io_; }
    const std::optional<relay::Token>& token() const { return token_; }

    /// Asks the relay, expects a `Reply`, and answers with `convert(reply, the relay's IPv4 address)`.
    template <class Reply, class Convert>
    auto ask(Request::Question question, Convert convert)
    {
        core::Answer<std::invoke_result_t<Convert, Reply, RelayAddress>> answer;
        auto request = std::make_shared<Request>(io_, relay_, token_, std::move(question));
        pending_.emplace_back([request, answer, convert]() mutable {
            try {
                if (const std::optional<relay::Message> reply = request->advance())
                    answer.succeed(convert(expect<Reply>(*reply), request->server()));
            } catch (...) {
                answer.fail(std::current_exception());
            }
            return answer.ready();
        });
        return answer;
    }

private:
    template <class Reply>
    static const Reply& expect(const relay::Message& reply)
    {
        if (!std::holds_alternative<Reply>(reply))
            throw RequestFailed("the relay answered another question");
        return std::get<Reply>(reply);
    }

    RelayAddress relay_;
    asio::io_context io_{ASIO_CONCURRENCY_HINT_1};
    std::optional<relay::Token> token_;
    std::list<std::function<bool()>> pending_; ///< each moves a request on, and tells whether it is over
};

} // namespace services
