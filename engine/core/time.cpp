/*
 * Keeps a scaled and an unscaled clock and gives static access to them. Advance writes a
 * TimeState, and the Time accessors reach it through State, which looks up the current engine on
 * each call. The clocks accumulate as doubles; the float getters narrow them, so the AsDouble
 * variants keep more precision in long runs.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace tt {

void TimeState::Advance(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    double scaled = realSeconds * timeScale;
    // The cap applies after scaling and leaves the unscaled clock alone: 0.5 real seconds at scale
    // 2 with a cap of 0.25 add 0.25 to time but 0.5 to unscaledTime.
    if (maximumDeltaTime > 0.0) scaled = std::min(scaled, maximumDeltaTime);
    ++frameCount;
    unscaledDeltaTime = realSeconds;
    unscaledTime += realSeconds;
    deltaTime = scaled;
    time += scaled;
}

TimeState& Time::State() {
    // Without an engine (plain unit tests of helpers) time stands still at zero.
    static TimeState idle;
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->time() : idle;
}

float Time::deltaTime() {
    return static_cast<float>(State().deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(State().unscaledDeltaTime);
}
float Time::time() {
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return unscaledTime();
}
double Time::timeAsDouble() {
    return State().time;
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
float Time::timeScale() {
    return static_cast<float>(State().timeScale);
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
int64_t Time::frameCount() {
    return State().frameCount;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = std::max(0.0f, seconds);
}

}  // namespace tt
