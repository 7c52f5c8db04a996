/*
 * Checks how jobs are split into batches, chained by dependencies, waited for and failed, with TBB
 * arenas used to limit the workers. Scheduling returns a handle that can be passed on as the
 * dependency of a later job, and Complete waits for the job and rethrows its exception. The jobs
 * capture locals by reference, so a test has to wait for them before it reads those locals or
 * returns.
 */
#include "engine/jobs/job_system.h"

#include <gtest/gtest.h>
#include <tbb/global_control.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Batch = std::pair<std::size_t, std::size_t>;

// Batches may run on several threads and finish in any order, so the mutex guards the list and
// sorting by begin index restores a fixed order.
std::vector<Batch> RecordBatches(std::size_t count, std::size_t batchSize) {
    std::mutex mutex;
    std::vector<Batch> batches;
    tt::ScheduleBatches(count, batchSize, [&](std::size_t begin, std::size_t end) {
        std::lock_guard lock(mutex);
        batches.emplace_back(begin, end);
    }).Complete();
    std::sort(batches.begin(), batches.end());
    return batches;
}

// 1000 items in batches of 64 give 15 full batches (960 items) and a last one of 40. No items give
// no batch, and a batch size of 0 counts as 1.
TEST(JobSystem, BatchesKeepTheAskedSizeAndCoverEveryIndexOnce) {
    struct Case {
        std::size_t count, batchSize, expectedBatches, lastSize;
    };
    for (const Case c : {Case{1000, 64, 16, 40}, Case{128, 64, 2, 64}, Case{5, 64, 1, 5}, Case{7, 1, 7, 1},
                         Case{0, 64, 0, 0}, Case{3, 0, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items in batches of " << c.batchSize);
        const auto batches = RecordBatches(c.count, c.batchSize);
        ASSERT_EQ(batches.size(), c.expectedBatches);
        std::size_t next = 0;
        for (std::size_t i = 0; i < batches.size(); ++i) {
            // Each batch must begin where the one before ended, which rules out gaps and overlaps.
            EXPECT_EQ(batches[i].first, next);
            const std::size_t size = batches[i].second - batches[i].first;
            EXPECT_EQ(size, i + 1 == batches.size() ? c.lastSize : std::max<std::size_t>(c.batchSize, 1));
            next = batches[i].second;
        }
        EXPECT_EQ(next, c.count);
    }
}

TEST(JobSystem, ParallelForVisitsEachIndexOnceInsideItsBatchInOrder) {
    constexpr std::size_t count = 1000, batchSize = 64;
    std::vector<std::atomic<int>> visits(count);
    std::vector<std::size_t> order(count);
    // One counter shared by all batches gives every visit a rising number. Only neighbours in the
    // same batch are compared, so 64 is not checked against 63.
    std::atomic<std::size_t> stamp{0};
    tt::ScheduleParallelFor(count, batchSize, [&](std::size_t i) {
        visits[i]++;
        order[i] = stamp++;
    }).Complete();
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(visits[i].load(), 1) << i;
        // Within one batch a single worker walks the indices upwards.
        if (i % batchSize != 0) {
            EXPECT_GT(order[i], order[i - 1]) << i;
        }
    }
}

TEST(JobSystem, DependentJobStartsOnlyAfterItsDependencyFinished) {
    std::atomic<bool> firstDone{false};
    std::atomic<bool> secondSawFirst{false};
    auto first = tt::Schedule([&] {
        // Gives the dependent job time to start too early if its dependency were ignored.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        firstDone = true;
    });
    auto second = tt::ScheduleParallelFor(
        8, 2, [&](std::size_t) { secondSawFirst = firstDone.load(); }, first);
    second.Complete();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(secondSawFirst);
}

// The dependent job never runs, and its own Complete reports the exception of the job it waited
// for.
TEST(JobSystem, CompleteRethrowsAndAFailedDependencySkipsItsDependents) {
    bool ranDependent = false;
    auto failing = tt::Schedule([] { throw std::runtime_error("boom"); });
    auto dependent = tt::Schedule([&] { ranDependent = true; }, failing);
    EXPECT_THROW(failing.Complete(), std::runtime_error);
    EXPECT_THROW(dependent.Complete(), std::runtime_error);
    EXPECT_FALSE(ranDependent);
}

// The outer job occupies the only worker while it waits, so Complete has to run the inner batches
// on the waiting thread or nothing would move.
TEST(JobSystem, AJobMayWaitForAnotherEvenWithASingleWorker) {
    tbb::task_arena oneWorker(2, 1);  // one worker thread, one slot kept for this thread
    std::atomic<int> innerRuns{0};
    tt::JobHandle outer;
    oneWorker.execute([&] {
        outer = tt::Schedule(
            [&] { tt::ScheduleParallelFor(16, 4, [&](std::size_t) { innerRuns++; }).Complete(); });
    });
    // Poll instead of Complete(), so the outer job really runs on the worker.
    for (int i = 0; i < 5000 && !outer.IsCompleted(); ++i) {
        // At most 5000 sleeps of 1 ms or more, so a deadlock ends in the failed assertion below
        // and not in an endless loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(innerRuns.load(), 16);
}

TEST(JobSystem, WorkerCountFollowsTheArenaAndAnyLimitInForce) {
    EXPECT_EQ(tt::WorkerCount(), tbb::this_task_arena::max_concurrency());
    tbb::task_arena(3).execute([] { EXPECT_EQ(tt::WorkerCount(), 3); });
    {
        // The limit lasts as long as this object, so the count is back to the arena's after the
        // scope.
        tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
        EXPECT_EQ(tt::WorkerCount(), 1);
    }
    EXPECT_EQ(tt::WorkerCount(), tbb::this_task_arena::max_concurrency());
}

TEST(JobSystem, CompleteRunsAnUnstartedChainOnTheWaitingThread) {
    std::vector<int> order;
    std::mutex mutex;
    auto record = [&](int step) {
        std::lock_guard lock(mutex);
        order.push_back(step);
    };
    auto a = tt::Schedule([&] { record(1); });
    auto b = tt::Schedule([&] { record(2); }, a);
    auto c = tt::Schedule([&] { record(3); }, b);
    // Only the last handle is waited for; its dependencies must pull in the other two, in order.
    c.Complete();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// An empty handle can be passed as a dependency and holds nothing back.
TEST(JobSystem, DefaultHandleIsInvalidAndCountsAsCompleted) {
    tt::JobHandle none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(none.IsCompleted());
    none.Complete();
    int value = 0;
    tt::Schedule([&] { value = 1; }, none).Complete();
    EXPECT_EQ(value, 1);
}

}  // namespace
