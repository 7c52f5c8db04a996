// The interstitial interval gate, on real time. Closed while an interstitial shows and until the latest
// deadline of every wait started: overlapping waits keep one deadline (the latest) instead of each
// reopening the gate when it ends.
#pragma once

#include "engine/services/real_time_scheduler.h"

namespace game {

class IntervalGate {
public:
    explicit IntervalGate(tt::RealTimeScheduler& scheduler) : scheduler_(scheduler) {}

    bool IsOpen() const { return !showing_ && scheduler_.Now() >= openAt_; }
    // Closed from now until at least `seconds` from now.
    void CloseFor(double seconds);
    // Closed while a full-screen ad is on screen; EndShow then starts the interval wait.
    void BeginShow() { showing_ = true; }
    void EndShow(double intervalSeconds);
    double openAt() const { return openAt_; }

private:
    tt::RealTimeScheduler& scheduler_;
    double openAt_ = -1e300;
    bool showing_ = false;
};

// Load retry delays. The exponent is capped before the shift so a long run of failures cannot overflow.
// Mediation channel: 2^n seconds, n capped at 6 (2, 4, 8, 16, 32, 64, 64, ...).
double MediationRetryDelay(int attempt);
// Second channel: 2^n seconds bounded to 1..6 (2, 4, 6, 6, ...).
double NetworkRetryDelay(int attempt);

}  // namespace game
