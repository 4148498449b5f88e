#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace core {

/// The result of a request that is still on its way; a routine waits for it with `co_await`.
/// Copies share one result, so the asker and the answerer may each go away first.
template <class T = std::monostate>
class Answer {
public:
    void succeed(T value = {}) { state_->value = std::move(value); }
    void fail(const std::exception_ptr& error) { state_->error = error; }

    bool ready() const { return state_->value || state_->error; }

    /// Once ready: the value, or throws what the request failed with.
    T get() const
    {
        if (state_->error)
            std::rethrow_exception(state_->error);
        return state_->value.value();
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace core
