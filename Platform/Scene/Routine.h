#pragma once

#include "Platform/Core/Answer.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace scene {

/// Game time, which comes from the frame loop alone.
using Duration = std::chrono::microseconds;

/// Suspends the running routine for a span of game time, counted from its last deadline so that it can't
/// drift.
struct Wait : std::suspend_always {
    Duration span;
    void await_suspend(std::coroutine_handle<> routine) const;
};

/// `co_await seconds(1);`
Wait seconds(double count);

/// Has the frame loop resume the running routine in the first frame in which `ready` holds.
void resumeWhen(std::function<bool()> ready, std::coroutine_handle<> routine);

/// A coroutine on the main thread. It does nothing until it is started or awaited by another routine.
/// It may await `seconds(…)`, a core::Answer or a Routine; what those fail with is thrown at the `co_await`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Starts a routine that belongs to no component and so always runs to its end.
void startRoutine(Routine routine);

} // namespace scene

namespace core {

template <class T>
auto operator co_await(const Answer<T>& answer)
{
    struct Awaiter : std::suspend_always {
        explicit Awaiter(Answer<T> awaited) : answer(std::move(awaited)) {}

        void await_suspend(std::coroutine_handle<> routine) const
        {
            scene::resumeWhen([this] { return answer.ready(); }, routine);
        }
        T await_resume() const { return answer.get(); }

        Answer<T> answer;
    };
    return Awaiter(answer);
}

} // namespace core
