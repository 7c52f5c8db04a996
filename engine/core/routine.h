#pragma once
// Timed routines on C++20 coroutines. A routine is a function returning tt::Routine that suspends with
// co_await on one of the waits below; a component runs it with StartRoutine.
//
//   tt::Routine Blink::Run() {
//       while (true) {
//           co_await tt::WaitForSeconds(0.5f);   // game time
//           glow->SetEnabled(!glow->enabled());
//       }
//   }
//   handle = StartRoutine(Run());
//
// Waits: NextFrame, WaitForSeconds (scaled time), WaitForSecondsRealtime (unscaled), WaitUntil,
// WaitWhile, WaitFor (anything with isDone(): async operations, routine handles), and another Routine
// (runs it and continues when it ends). Timed waits and NextFrame always last at least one frame;
// WaitUntil/WaitWhile/WaitFor continue at once when their condition already holds.
// An exception escaping a routine is logged and ends that routine only.
// Write routines as member functions or free functions taking parameters by value: a lambda's
// captures do not live in the coroutine frame.

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tt {

struct RoutineTask;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Hands control back to the awaiting routine, if any.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine runs it inside the caller and resumes the caller when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

// Refers to a running routine; goes stale (isDone) when it finishes or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool isDone() const;
    bool IsRunning() const { return !isDone(); }
    void Stop();
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineTask>& task() const { return task_; }

private:
    std::weak_ptr<RoutineTask> task_;
};

// What a suspended routine waits for; the runner tests it once per frame.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    double startTime = 0.0;
    int64_t startFrame = 0;
    std::function<bool()> condition;
};

namespace detail {
// Records `wait` on the routine's task and suspends it.
void Suspend(Routine::Handle h, RoutineWait wait);
}  // namespace detail

// Base of the waits that suspend until the runner finds them satisfied.
struct WaitAwaiter {
    WaitAwaiter(RoutineWait::Kind kind, double seconds) {
        wait.kind = kind;
        wait.seconds = seconds;
    }
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::Suspend(h, std::move(wait)); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine pass.
inline WaitAwaiter NextFrame() {
    return {RoutineWait::Kind::NextFrame, 0.0};
}

// Game (scaled) seconds, counted from the moment of the co_await; 0 or less waits one frame.
inline WaitAwaiter WaitForSeconds(float seconds) {
    return {RoutineWait::Kind::GameSeconds, seconds};
}
// Unscaled seconds: keeps counting while timeScale is 0.
inline WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds};
}

struct ConditionAwaiter {
    std::function<bool()> condition;  // continue once true
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        RoutineWait wait;
        wait.kind = RoutineWait::Kind::Condition;
        wait.condition = std::move(condition);
        detail::Suspend(h, std::move(wait));
    }
    void await_resume() const noexcept {}
};

inline ConditionAwaiter WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}
inline ConditionAwaiter WaitWhile(std::function<bool()> predicate) {
    return {[p = std::move(predicate)] { return !p(); }};
}

// Waits until `operation` reports isDone(). Pass a shared_ptr (kept alive by the wait), a raw pointer
// or a value that is cheap to copy (such as a RoutineHandle). A null pointer does not wait.
template <class Op>
ConditionAwaiter WaitFor(Op operation) {
    if constexpr (std::is_pointer_v<Op> || requires {
                      operation.get();
                      operation->isDone();
                  }) {
        return {[op = std::move(operation)] { return !op || op->isDone(); }};
    } else {
        return {[op = std::move(operation)] { return op.isDone(); }};
    }
}

}  // namespace tt
