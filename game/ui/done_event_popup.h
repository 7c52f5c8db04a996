// Shown when a seasonal event is finished: replay the event or go back to the normal levels; either
// reloads the game scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace game {

class DoneEventPopup : public tt::Component {
public:
    static constexpr float FADE_SECONDS = 0.25f;

    tt::Handle<tt::CanvasGroup> canvasGroup;
    bool canClose = false;

    void Awake() override;
    void Init();
    bool Close();
    void ReplayEvent();
    void ReplayNormalLevel();

private:
    void Replay(bool eventMode);
    tt::Tween fade_;
};

}  // namespace game
