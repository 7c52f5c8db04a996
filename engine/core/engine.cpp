/*
 * Runs frames by calling the scenes, lifecycle driver, routines and tweens it owns in a fixed
 * order. Construction makes an engine the current one and remembers its predecessor, which
 * destruction puts back, so nested engines must be destroyed in reverse order of creation.
 */
#include "engine/core/engine.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/core/lifecycle_driver.h"
#include "engine/core/routine_runner.h"
#include "engine/core/tween/tween_manager.h"

namespace tt {

namespace {
Engine* current = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SteadyClock>()),
      previous_(current),
      lifecycle_(std::make_unique<LifecycleDriver>(*this)),
      routines_(std::make_unique<RoutineRunner>(time_)),
      tweens_(std::make_unique<TweenManager>(time_)) {
    // Set before the SceneManager is built, so anything its constructor runs can already reach
    // Engine::Current().
    current = this;
    scenes_ = std::make_unique<SceneManager>(*this);
    lastClock_ = clock_->NowSeconds();
}

Engine::~Engine() {
    // Objects first (their OnDestroy may still stop routines and kill tweens), then what they used.
    scenes_->UnloadAll();
    lifecycle_->EndOfFrame();
    tweens_.reset();
    routines_.reset();
    scenes_.reset();
    lifecycle_.reset();
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no tt::Engine exists");
    return *current;
}

Engine* Engine::TryCurrent() {
    return current;
}

void Engine::Tick(double realSeconds) {
    // A callback that ticked the engine would re-enter passes that are still walking their lists.
    if (inFrame_) {
        spdlog::error("Engine::Tick called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    time_.Advance(realSeconds);
    scenes_->ProcessLoads();
    lifecycle_->RunStarts();
    for (const auto& work : phases_)
        if (work) work();
    lifecycle_->RunUpdates();
    routines_->ResumeReady();
    tweens_->Update();
    lifecycle_->RunLateUpdates();
    lifecycle_->EndOfFrame();
    inFrame_ = false;
}

void Engine::Tick() {
    const double now = clock_->NowSeconds();
    const double elapsed = now - lastClock_;
    // Updated even when a fixed step is used; otherwise, after 10 s of fixed steps, the first
    // measured frame would span all 10 s.
    lastClock_ = now;
    Tick(fixedStep_ > 0.0 ? fixedStep_ : elapsed);
}

void Engine::SetFramePhase(FramePhase phase, std::function<void()> work) {
    phases_[static_cast<std::size_t>(phase)] = std::move(work);
}

void Engine::SendApplicationPause(bool paused) {
    lifecycle_->BroadcastPause(paused);
}

void Engine::SendApplicationQuit() {
    lifecycle_->BroadcastQuit();
}

}  // namespace tt
