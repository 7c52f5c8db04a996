#pragma once
// Frame time of the running engine. Game time is scaled by timeScale (0 pauses presentation);
// unscaled time keeps running and is what real-time waits (ad gates, retries) use. All values are
// those of the current frame: they change only when the engine ticks.

#include <cstdint>

namespace tt {

// The numbers behind Time; the engine owns one and advances it once per frame.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double maximumDeltaTime = 0.0;  // caps the scaled step; 0 = no cap
    int64_t frameCount = 0;

    void Advance(double realSeconds);
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    // Same as unscaledTime: real seconds since start-up at the start of this frame (deterministic
    // in fixed-step runs).
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are treated as 0
    static int64_t frameCount();
    // Upper bound of one scaled step (the app sets about 1/3 s so a hitch does not jump animations).
    static void SetMaximumDeltaTime(float seconds);

private:
    static TimeState& State();
};

}  // namespace tt
