/*
 * Runs a countdown as a coroutine: starting it stores the actions and resets the progress, and the
 * routine then advances once per frame.
 */
#include "engine/ui/timer.h"

#include "engine/core/time.h"

namespace tt {

void Timer::StartTimer(float newDuration, std::function<void()> OnUpdateAction,
                       std::function<void()> OnFinishAction, bool isRealTime) {
    duration = newDuration;
    updateAction = std::move(OnUpdateAction);
    doneAction = std::move(OnFinishAction);
    progress = 0.0f;
    StartRoutine(Countdown(isRealTime));
}

Routine Timer::Countdown(bool isRealTime) {
    // The elapsed time belongs to this run, but duration is read from the member each frame, so a
    // restart also changes the length of a countdown already running.
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += isRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        progress = elapsed / duration;
        if (updateAction) updateAction();
        co_await NextFrame();
    }
    if (doneAction) doneAction();
}

}  // namespace tt
