/*
 * Owns the running routines as tasks and drives them. Start runs a routine at once up to its first
 * wait; afterwards ResumeReady checks each unfinished task and resumes its leaf when the wait is
 * over. Ending a task just sets its finished flag, and Collect later destroys its frame, outside a
 * pass and not while that task is executing.
 */
#include "engine/core/routine_runner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace tt {

namespace {
// Frame times are sums of float-sized steps; this keeps "10 x 0.1 s" equal to "1 s".
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

RoutineRunner::RoutineRunner(TimeState& time) : time_(time) {}

RoutineRunner::~RoutineRunner() {
    for (auto& task : tasks_) task->finished = true;
    Collect();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->root = std::move(routine);
    task->owner = Handle<Component>(owner);
    task->leaf = task->root.handle();
    // Must be set before the first resume, because a wait finds its task through the promise and
    // records nothing without one.
    task->root.handle().promise().task = task.get();
    tasks_.push_back(task);
    Resume(*task);
    RoutineHandle handle(task);
    if (task->finished) Collect();
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    auto task = handle.task().lock();
    if (!task || task->finished) return;
    task->finished = true;
    // A routine that stops itself is still executing, so its frame has to stay until a later
    // Collect.
    if (!task->running) Collect();
}

void RoutineRunner::StopAll(const Component& owner) {
    bool any = false;
    for (auto& task : tasks_) {
        if (!task->finished && task->owner.RawPointer() == &owner) {
            task->finished = true;
            any = true;
        }
    }
    if (any) Collect();
}

void RoutineRunner::ResumeReady() {
    // Routines started during this pass already ran up to their first wait.
    inPass_ = true;
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the task alive, and the index stays valid, if a resumed routine starts
        // another one and the list reallocates.
        std::shared_ptr<RoutineTask> task = tasks_[i];
        if (task->finished) continue;
        if (!task->owner) {
            task->finished = true;
            continue;
        }
        if (IsReady(*task)) Resume(*task);
    }
    inPass_ = false;
    Collect();
}

size_t RoutineRunner::runningCount() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->finished; }));
}

bool RoutineRunner::IsReady(RoutineTask& task) {
    const RoutineWait& wait = task.wait;
    // A wait begun in frame 10 is first tested in frame 11, even for zero seconds.
    if (time_.frameCount <= wait.startFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return time_.time - wait.startTime >= wait.seconds - TIME_EPSILON;
        case RoutineWait::Kind::RealSeconds:
            return time_.unscaledTime - wait.startTime >= wait.seconds - TIME_EPSILON;
        case RoutineWait::Kind::Condition:
            try {
                return wait.condition();
            } catch (const std::exception& e) {
                spdlog::error("Routine stopped by an exception: {}", e.what());
            } catch (...) {
                spdlog::error("Routine stopped by an exception");
            }
            // Reached after a condition threw: the task ends without being resumed, since the
            // exception arose outside its coroutine.
            task.finished = true;
            return false;
    }
    return false;
}

void RoutineRunner::Resume(RoutineTask& task) {
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // The root is tested rather than the leaf, because the leaf may change during the resume and a
    // finished child does not end the task.
    if (task.root.done()) task.finished = true;
}

void RoutineRunner::Collect() {
    // The pass walks the list by index, so it collects once at its end.
    if (inPass_) return;
    // Frames are destroyed outside the list: their locals' destructors may start or stop routines.
    std::vector<std::shared_ptr<RoutineTask>> done;
    // Stable, so the remaining routines keep resuming in the order they were started.
    auto keep = std::stable_partition(tasks_.begin(), tasks_.end(),
                                      [](const auto& t) { return !(t->finished && !t->running); });
    done.assign(std::make_move_iterator(keep), std::make_move_iterator(tasks_.end()));
    tasks_.erase(keep, tasks_.end());
    for (auto& task : done) task->root = Routine();
}

}  // namespace tt
