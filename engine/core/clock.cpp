/*
 * Reads the monotonic steady clock as fractional seconds, so later readings are never smaller.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace tt {

double SteadyClock::NowSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tt
