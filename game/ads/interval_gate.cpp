/*
 * Moves the deadline that holds interstitials back and computes capped, doubling delays between
 * load attempts.
 */
#include "game/ads/interval_gate.h"

#include <algorithm>

namespace game {

void IntervalGate::CloseFor(double seconds) {
    // A deadline at 100 survives CloseFor(10) called at 50, since 60 is earlier.
    openAt_ = std::max(openAt_, scheduler_.Now() + seconds);
}

void IntervalGate::EndShow(double intervalSeconds) {
    showing_ = false;
    CloseFor(intervalSeconds);
}

double MediationRetryDelay(int attempt) {
    // A negative attempt counts as 0 and gives 1 second.
    return static_cast<double>(1 << std::clamp(attempt, 0, 6));
}

double NetworkRetryDelay(int attempt) {
    return std::clamp(static_cast<double>(1 << std::clamp(attempt, 0, 6)), 1.0, 6.0);
}

}  // namespace game
