#include "engine/jobs/job_system.h"

#include <tbb/blocked_range.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace tt {

namespace detail {

struct JobState {
    std::function<void()> work;
    // The job this one runs after; null when it had none or it was already done at scheduling.
    std::shared_ptr<JobState> dependency;
    // Whoever sets this first runs the work: a worker, or a thread waiting in Complete().
    std::atomic<bool> claimed{false};
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr error;
    // Jobs waiting for this one; started when it finishes.
    std::vector<std::shared_ptr<JobState>> dependents;
};

namespace {

void Enqueue(const std::shared_ptr<JobState>& job);

std::exception_ptr ErrorOf(JobState& job) {
    std::lock_guard lock(job.mutex);
    return job.error;
}

void Finish(const std::shared_ptr<JobState>& job, std::exception_ptr error) {
    std::vector<std::shared_ptr<JobState>> dependents;
    {
        std::lock_guard lock(job->mutex);
        job->done = true;
        job->error = error;
        job->work = nullptr;  // drop captured state as soon as possible
        dependents.swap(job->dependents);
    }
    job->finished.notify_all();
    for (const auto& dependent : dependents) Enqueue(dependent);
}

// Runs the job unless another thread already does. Only called once its dependency is done; a
// failed dependency fails the job without running it.
void Run(const std::shared_ptr<JobState>& job) {
    if (job->claimed.exchange(true)) return;
    if (job->dependency) {
        if (auto error = ErrorOf(*job->dependency)) {
            Finish(job, error);
            return;
        }
    }
    try {
        job->work();
        Finish(job, nullptr);
    } catch (...) {
        Finish(job, std::current_exception());
    }
}

void Enqueue(const std::shared_ptr<JobState>& job) {
    // Enqueued tasks are guaranteed a worker even when no thread joins the arena.
    tbb::this_task_arena::enqueue([job] { Run(job); });
}

void Complete(const std::shared_ptr<JobState>& job) {
    if (job->dependency) Complete(job->dependency);
    // Not started yet: run it here. The waiting thread then helps instead of idling, and a job that
    // waits for another from inside a worker cannot starve the pool.
    Run(job);
    std::unique_lock lock(job->mutex);
    job->finished.wait(lock, [&] { return job->done; });
}

}  // namespace
}  // namespace detail

bool JobHandle::IsCompleted() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->done;
}

void JobHandle::Complete() const {
    if (!state_) return;
    detail::Complete(state_);
    if (auto error = detail::ErrorOf(*state_)) std::rethrow_exception(error);
}

JobHandle Schedule(std::function<void()> work, JobHandle dependsOn) {
    auto job = std::make_shared<detail::JobState>();
    job->work = std::move(work);
    if (const auto& dependency = dependsOn.state_) {
        std::unique_lock lock(dependency->mutex);
        job->dependency = dependency;
        if (!dependency->done) {
            dependency->dependents.push_back(job);
            return JobHandle(job);
        }
    }
    detail::Enqueue(job);
    return JobHandle(job);
}

JobHandle ScheduleBatches(std::size_t count, std::size_t batchSize,
                          std::function<void(std::size_t begin, std::size_t end)> executeBatch,
                          JobHandle dependsOn) {
    if (batchSize == 0) batchSize = 1;
    auto body = [count, batchSize, executeBatch = std::move(executeBatch)] {
        const std::size_t batchCount = (count + batchSize - 1) / batchSize;
        // One range element per batch and a grain of 1 with the simple partitioner: TBB never merges
        // or splits batches, so each keeps exactly the asked size.
        tbb::parallel_for(
            tbb::blocked_range<std::size_t>(0, batchCount, 1),
            [&](const tbb::blocked_range<std::size_t>& batches) {
                for (std::size_t b = batches.begin(); b != batches.end(); ++b) {
                    const std::size_t begin = b * batchSize;
                    executeBatch(begin, std::min(count, begin + batchSize));
                }
            },
            tbb::simple_partitioner());
    };
    return Schedule(std::move(body), std::move(dependsOn));
}

JobHandle ScheduleParallelFor(std::size_t count, std::size_t batchSize,
                              std::function<void(std::size_t index)> execute, JobHandle dependsOn) {
    return ScheduleBatches(
        count, batchSize,
        [execute = std::move(execute)](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i != end; ++i) execute(i);
        },
        std::move(dependsOn));
}

int WorkerCount() {
    const auto limit = tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
    return std::max(1, std::min(tbb::this_task_arena::max_concurrency(), static_cast<int>(limit)));
}

}  // namespace tt
