#pragma once
// Data-parallel jobs on oneTBB.
//
//   tt::JobHandle fill = tt::ScheduleParallelFor(regionCount, 64, [&](std::size_t k) { ... });
//   tt::JobHandle finish = tt::Schedule([&] { ... }, fill);  // runs after `fill`
//   finish.Complete();                                        // waits; rethrows a job's exception
//
// Work runs on TBB worker threads. A job that depends on another is started by the other's
// completion, so no worker blocks waiting for a dependency. Complete() runs a job that has not
// started yet on the waiting thread (after its dependencies), so waiting inside a job is safe.
#include <cstddef>
#include <functional>
#include <memory>

namespace tt {

namespace detail {
struct JobState;
}

class JobHandle {
public:
    JobHandle() = default;

    // False for a default-constructed handle (no job). Such a handle counts as completed.
    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const;
    // Blocks until the job (and therefore everything it depends on) has finished. Rethrows the
    // first exception thrown by the job's work or by a job it depends on.
    void Complete() const;

private:
    friend JobHandle Schedule(std::function<void()> work, JobHandle dependsOn);
    explicit JobHandle(std::shared_ptr<detail::JobState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::JobState> state_;
};

// Runs `work` once on a worker, after `dependsOn` has completed.
JobHandle Schedule(std::function<void()> work, JobHandle dependsOn = {});

// Calls `execute(index)` for every index in [0, count). Indices are grouped into batches of
// exactly `batchSize` consecutive indices (the last batch may be shorter); one batch runs on one
// worker from its first index to its last. A batch size of 0 is treated as 1.
JobHandle ScheduleParallelFor(std::size_t count, std::size_t batchSize,
                              std::function<void(std::size_t index)> execute, JobHandle dependsOn = {});

// As ScheduleParallelFor, but hands each batch to `executeBatch(begin, end)` as a half-open range.
JobHandle ScheduleBatches(std::size_t count, std::size_t batchSize,
                          std::function<void(std::size_t begin, std::size_t end)> executeBatch,
                          JobHandle dependsOn = {});

// How many threads may run jobs at once: the workers and the waiting thread, within any limit in
// force for the process (at least 1).
int WorkerCount();

}  // namespace tt
