#pragma once
// The frame driver. One Engine exists at a time; Time, tweens, scene searches and routines use it.
//
// Tick(dt) runs one frame, in this order:
//   1. time advances (frameCount + 1, deltaTime = dt * timeScale)
//   2. pending scene loads progress / activate
//   3. Start of every component enabled before this frame began and not started yet
//   4. the frame phases, in FramePhase order: asset loads complete, then UI input
//   5. Update of every started, enabled component on an active object (in creation order)
//   6. routines whose wait is over resume (in start order)
//   7. tweens advance (scaled or unscaled time), in creation order
//   8. LateUpdate, same rule as Update
//   9. end of frame: objects and components passed to Destroy get OnDisable, OnDestroy, and are freed

#include <array>
#include <functional>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/frame_phase.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace tt {

class LifecycleDriver;
class RoutineRunner;
class TweenManager;

class Engine {
public:
    // Without a clock the engine uses the steady system clock for Tick().
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine in use; TryCurrent is null when none exists.
    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame of `realSeconds` (before time scale).
    void Tick(double realSeconds);
    // Runs one frame with the fixed step when one is set, else with the time the clock reports
    // since the previous Tick().
    void Tick();
    // A step > 0 makes every Tick() advance by exactly that much (headless, repeatable runs).
    void SetFixedStep(double seconds) { fixedStep_ = seconds; }
    double fixedStep() const { return fixedStep_; }

    // The work of one frame phase (replacing what was there); an empty function leaves it idle.
    void SetFramePhase(FramePhase phase, std::function<void()> work);

    // Broadcast to every awake component on an active object.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    SceneManager& scenes() { return *scenes_; }
    TimeState& time() { return time_; }
    TweenManager& tweens() { return *tweens_; }
    RoutineRunner& routines() { return *routines_; }
    LifecycleDriver& lifecycle() { return *lifecycle_; }
    // True while a frame is being run.
    bool inFrame() const { return inFrame_; }

private:
    std::unique_ptr<Clock> clock_;
    Engine* previous_;  // restored as current when this engine goes
    double lastClock_ = 0.0;
    double fixedStep_ = 0.0;
    bool inFrame_ = false;
    TimeState time_;
    std::array<std::function<void()>, static_cast<std::size_t>(FramePhase::Count)> phases_;
    std::unique_ptr<LifecycleDriver> lifecycle_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SceneManager> scenes_;
};

template <class T>
T* FindObjectOfType(bool includeInactive) {
    return Engine::Current().scenes().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    return Engine::Current().scenes().FindObjectsOfType<T>(includeInactive);
}

}  // namespace tt
