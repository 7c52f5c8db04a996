#pragma once
// Keeps the running routines and resumes those whose wait is over, once per frame.

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace tt {

class Component;
struct TimeState;

struct RoutineTask {
    Routine root;
    Handle<Component> owner;
    Routine::Handle leaf;  // the innermost routine that is suspended
    RoutineWait wait;
    bool running = false;   // inside resume right now
    bool finished = false;  // ended, failed or stopped
};

class RoutineRunner {
public:
    explicit RoutineRunner(TimeState& time);
    ~RoutineRunner();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is satisfied in this frame.
    void ResumeReady();
    size_t runningCount() const;

private:
    bool IsReady(RoutineTask& task);
    void Resume(RoutineTask& task);
    // Destroys the coroutine frames of finished tasks that are not executing.
    void Collect();

    TimeState& time_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    bool inPass_ = false;
};

}  // namespace tt
