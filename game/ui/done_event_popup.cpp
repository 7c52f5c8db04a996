/*
 * Fades a popup in and out through its canvas group, with canClose as the gate: Init lowers it,
 * the finished fade-in raises it, and Close is refused until then. The replay methods write the
 * chosen mode into the current UserData before they reload the active scene.
 */
#include "game/ui/done_event_popup.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/user_data.h"

namespace game {

void DoneEventPopup::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<tt::CanvasGroup>();
}

void DoneEventPopup::Init() {
    gameObject().SetActive(true);
    canClose = false;
    fade_.Kill();
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        fade_ = tt::Fade(*group, 1.0f, FADE_SECONDS).OnComplete([this] { canClose = true; });
    } else {
        canClose = true;
    }
}

bool DoneEventPopup::Close() {
    if (!canClose) return false;
    canClose = false;
    fade_.Kill();
    // The callback tests a handle instead of using this, so it does nothing if the object is gone
    // by then.
    tt::Handle<tt::GameObject> self(&gameObject());
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        fade_ = tt::Fade(*group, 0.0f, FADE_SECONDS).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    } else {
        gameObject().SetActive(false);
    }
    return true;
}

void DoneEventPopup::ReplayEvent() { Replay(true); }

void DoneEventPopup::ReplayNormalLevel() { Replay(false); }

void DoneEventPopup::Replay(bool eventMode) {
    gameObject().SetActive(false);
    UserData& profile = UserData::Current();
    profile.levelEvent = 1;
    profile.isEventMode = eventMode;
    gameObject().engine().scenes().ReloadActiveScene();
}

}  // namespace game
