/*
 * Keeps timers in a map sorted by due time and then id, and runs the due ones from RunDue(). Due
 * times are absolute readings of the clock, so timers already pending keep theirs when SetClock()
 * changes the clock. Nothing is locked, so calls belong on one thread.
 */
#include "engine/services/real_time_scheduler.h"

#include <chrono>
#include <vector>

namespace tt {

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealTimeScheduler::RealTimeScheduler(Clock clock) {
    SetClock(std::move(clock));
}

RealTimeScheduler& RealTimeScheduler::Main() {
    static RealTimeScheduler scheduler;
    return scheduler;
}

void RealTimeScheduler::SetClock(Clock clock) {
    clock_ = clock ? std::move(clock) : Clock(SteadySeconds);
}

double RealTimeScheduler::Now() const {
    return clock_();
}

RealTimeScheduler::TimerId RealTimeScheduler::After(double seconds, std::function<void()> work) {
    const TimerId id = nextId_++;
    // A negative or NaN delay counts as 0. With Now() at 10, After(1.5) is due at 11.5 and
    // After(-2) at 10.
    timers_.emplace(std::make_pair(Now() + (seconds > 0.0 ? seconds : 0.0), id), std::move(work));
    return id;
}

void RealTimeScheduler::Cancel(TimerId id) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->first.second == id) {
            timers_.erase(it);
            return;
        }
    }
}

void RealTimeScheduler::RunDue() {
    const double now = Now();
    const TimerId lastExisting = nextId_;
    std::vector<std::function<void()>> due;
    for (auto it = timers_.begin(); it != timers_.end() && it->first.first <= now;) {
        if (it->first.second >= lastExisting) {
            ++it;
            continue;
        }
        due.push_back(std::move(it->second));
        it = timers_.erase(it);
    }
    // Due work has left the map before it runs, so a callback may call After(), Cancel() or
    // Clear() without breaking the loop above.
    for (auto& work : due)
        if (work) work();
}

void RealTimeScheduler::Clear() {
    timers_.clear();
}

}  // namespace tt
