/*
 * Keeps each routine as a task that waits for a deadline or a condition, and resumes it from
 * advance. A routine's wait is filed under running_, so resumeAfter and resumeWhen need a routine
 * to be running.
 */
#include "Platform/Scene/Internal/Scheduler.h"

#include "Platform/Scene/Guard.h"

namespace scene {

void Scheduler::start(Routine routine, std::string description, std::function<bool()> wanted)
{
    const std::coroutine_handle<> beginning = routine.handle_;
    // The routine may start others before it returns; a list keeps the reference to this task
    // valid meanwhile.
    tasks_.push_back({std::move(wanted), std::move(routine), std::move(description), beginning});
    resume(tasks_.back());
}

void Scheduler::resumeAfter(Duration span, std::coroutine_handle<> point)
{
    running_->deadline = now_ + span;
    running_->point = point;
}

void Scheduler::resumeWhen(std::function<bool()> ready, std::coroutine_handle<> point)
{
    running_->ready = std::move(ready);
    running_->point = point;
}

void Scheduler::advance(Duration elapsed, const std::function<void()>& between)
{
    for (Task& task : tasks_)
        if (task.ready && task.ready())
            task.deadline = now_;

    // While a routine runs it is exactly its deadline, however late the frame came. So its next wait doesn't
    // drift, and the routines that it starts stay in step with it.
    const Duration until = now_ + elapsed;
    // A routine that waits 20 ms at a time from 0 runs at 20 and 40 in a frame of 50 ms, and its
    // deadline of 60 is left for a later frame.
    while (Task* task = firstDue(until)) {
        now_ = task->deadline.value_or(now_);
        resume(*task);
        between();
    }
    now_ = until;

    tasks_.remove_if([](const Task& task) { return task.routine.handle_.done() || !task.wanted(); });
}

void Scheduler::resume(Task& task)
{
    task.deadline.reset();
    task.ready = nullptr;

    // Starts can nest, so the starter is put back for its own next wait.
    Task* const starter = std::exchange(running_, &task);
    task.point.resume();
    running_ = starter;

    if (task.routine.handle_.done())
        guarded(task.description, [&] { task.routine.await_resume(); });
}

Scheduler::Task* Scheduler::firstDue(Duration until)
{
    Task* first = nullptr;
    for (Task& task : tasks_) {
        const bool due = task.deadline && task.deadline <= until;
        // The strict comparison lets the task started first win a tie.
        if (due && (!first || task.deadline < first->deadline) && task.wanted())
            first = &task;
    }
    return first;
}

} // namespace scene
