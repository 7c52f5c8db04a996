#pragma once
// A frame-by-frame countdown. Each frame adds the frame time (real or game)
// to the elapsed time, updates `progress` = elapsed / duration and runs the
// update action; once the elapsed time reaches the duration it runs the done
// action. progress may overshoot 1 slightly on the last update; a zero
// duration finishes at once without an update. Starting again while one runs
// starts a second countdown; both call the current actions.
#include <functional>

#include "engine/core/component.h"

namespace tt {

class Timer : public Component {
public:
    float duration = 0.0f;
    std::function<void()> doneAction;
    std::function<void()> updateAction;
    float progress = 0.0f;

    float Progress() const { return progress; }

    void StartTimer(float duration, std::function<void()> OnUpdateAction,
                    std::function<void()> OnFinishAction, bool isRealTime);

private:
    Routine Countdown(bool isRealTime);
};

}  // namespace tt
