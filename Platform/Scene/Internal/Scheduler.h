#pragma once

#include "Platform/Scene/Routine.h"

#include <list>
#include <optional>
#include <string>

namespace scene {

/// Keeps game time and resumes the routines that wait for it or for an answer.
class Scheduler {
public:
    /// Runs the routine up to its first wait. It is dropped as soon as `wanted` turns false.
    void start(Routine routine, std::string description, std::function<bool()> wanted);

    /// For the routine that is running.
    void resumeAfter(Duration span, std::coroutine_handle<> point);
    void resumeWhen(std::function<bool()> ready, std::coroutine_handle<> point);

    /// Lets time pass. Routines resume in the order of their deadlines, and `between` runs after each.
    void advance(Duration elapsed, const std::function<void()>& between);

    void clear() { tasks_.clear(); }

private:
    struct Task {
        std::function<bool()> wanted; // may hold the routine's component, so it must outlive the routine
        Routine routine;
        std::string description;
        std::coroutine_handle<> point;
        std::optional<Duration> deadline = {};
        std::function<bool()> ready = {};
    };

    void resume(Task& task);
    Task* firstDue(Duration until);

    std::list<Task> tasks_;
    Task* running_ = nullptr;
    Duration now_{};
};

} // namespace scene
