// Real-time timers for the local services: work runs after a number of real (unscaled) seconds, on the
// main thread, when RunDue() is called (the services' frame hook calls it every frame). The clock is
// injectable so tests can step time by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace tt {

class RealTimeScheduler {
public:
    using Clock = std::function<double()>;
    using TimerId = uint64_t;

    // Without a clock the steady system clock serves.
    explicit RealTimeScheduler(Clock clock = {});

    // The scheduler the game's services share.
    static RealTimeScheduler& Main();

    void SetClock(Clock clock);
    double Now() const;

    // Runs `work` once `seconds` have passed (at the first RunDue from then on).
    TimerId After(double seconds, std::function<void()> work);
    void Cancel(TimerId id);
    // Runs every timer that is due, earliest first. Timers added meanwhile wait for the next call.
    void RunDue();
    // Forgets every pending timer (tests, teardown).
    void Clear();
    size_t pendingCount() const { return timers_.size(); }

private:
    Clock clock_;
    TimerId nextId_ = 1;
    // (due time, id) keeps the order stable for timers due at the same time.
    std::map<std::pair<double, TimerId>, std::function<void()>> timers_;
};

}  // namespace tt
