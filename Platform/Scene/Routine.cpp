/*
 * Ties coroutines to the frame loop's scheduler and to each other: a routine that awaits another
 * hands control straight to it, and gets it back at the other's final suspend.
 */
#include "Platform/Scene/Routine.h"

#include "Platform/Scene/Internal/World.h"

namespace scene {

void Wait::await_suspend(std::coroutine_handle<> routine) const
{
    World::get().scheduler().resumeAfter(span, routine);
}

Wait seconds(double count)
{
    return {{}, std::chrono::round<Duration>(std::chrono::duration<double>(count))};
}

void resumeWhen(std::function<bool()> ready, std::coroutine_handle<> routine)
{
    World::get().scheduler().resumeWhen(std::move(ready), routine);
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller)
{
    // Set before the handle is returned, because the awaited routine runs next and at its end
    // resumes whatever is stored here.
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const
{
    if (handle_.promise().error)
        std::rethrow_exception(handle_.promise().error);
}

void startRoutine(Routine routine)
{
    World::get().scheduler().start(std::move(routine), "a routine", [] { return true; });
}

} // namespace scene
