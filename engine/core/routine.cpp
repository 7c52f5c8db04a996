/*
 * Passes control between nested routines and records what a task waits for. Awaiting a child makes
 * it the task's leaf and jumps into it; when it ends, its parent becomes the leaf again and
 * continues. A wait stores the suspended leaf, so the runner can resume the innermost routine
 * directly.
 */
#include "engine/core/routine.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/routine_runner.h"

namespace tt {

Routine Routine::promise_type::get_return_object() {
    return Routine(Handle::from_promise(*this));
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown so its type can be examined. Returning normally then leads to the final
        // suspend, so an awaiting parent continues as if the child had ended.
        throw;
    } catch (const std::exception& e) {
        spdlog::error("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("Routine stopped by an exception");
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    if (promise.continuation) {
        if (promise.task) promise.task->leaf = Handle::from_address(promise.continuation.address());
        return promise.continuation;
    }
    // A root routine has no parent, so control returns to whoever called resume.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    if (child.promise().task) child.promise().task->leaf = child;
    return child;
}

bool RoutineHandle::isDone() const {
    auto task = task_.lock();
    return !task || task->finished;
}

void RoutineHandle::Stop() {
    if (Engine* engine = Engine::TryCurrent()) engine->routines().Stop(*this);
}

namespace detail {
void Suspend(Routine::Handle h, RoutineWait wait) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    const TimeState& time = Engine::Current().time();
    wait.startFrame = time.frameCount;
    // The start time must come from the same clock that the runner later compares it with.
    wait.startTime = wait.kind == RoutineWait::Kind::RealSeconds ? time.unscaledTime : time.time;
    task->leaf = h;
    task->wait = std::move(wait);
}
}  // namespace detail

}  // namespace tt
