/*
 * Keeps one current toast in a static handle, through which the static calls reach the live
 * component. Waking builds a hidden pill with its text under the component's own object; showing a
 * message sets the text and chains a fade in to a delayed fade out.
 */
#include "engine/ui/toast.h"

#include "engine/core/log.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_tweens.h"

namespace tt {

void Toast::Show(const std::string& message) {
    log::Info("Toast: {}", message);
    if (Toast* toast = current_.Get()) toast->Display(message);
}

std::string Toast::Shown() {
    const Toast* toast = current_.Get();
    if (!toast || !toast->group_ || !toast->gameObject().activeInHierarchy() || toast->group_->alpha <= 0.0f) return {};
    return toast->text_ ? toast->text_->text : std::string();
}

void Toast::Awake() {
    current_ = this;
    GameObject& pill = ui::BuildPanel(gameObject().scene(), transform(),
                                      {.name = "ToastPill", .rect = ui::Bottom({860, 130}, 260),
                                       .color = {0.17f, 0.15f, 0.24f, 0.88f}, .cornerRadius = 65, .canvasGroup = true});
    group_ = pill.GetComponent<CanvasGroup>();
    group_->alpha = 0.0f;
    group_->blocksRaycasts = false;  // a message never takes a tap
    text_ = &ui::BuildText(gameObject().scene(), pill.transform(),
                           {.name = "ToastText", .rect = ui::Stretch({40, 10, 40, 10}), .fontSize = 46,
                            .color = colors::WHITE, .bestFit = true});
}

void Toast::OnDestroy() {
    // A toast that woke later may already be the current one, so only the registered toast clears
    // the handle.
    if (current_.Get() == this) current_ = nullptr;
}

void Toast::Display(const std::string& message) {
    CanvasGroup* group = group_.Get();
    if (!group || !text_) return;
    text_->text = message;
    // Stops the previous message's fade first, so that its fade out can't hide the new message.
    fade_.Kill();
    Handle<CanvasGroup> target(group);
    fade_ = Fade(*group, 1.0f, FADE_SECONDS).OnComplete([this, target] {
        // The handle is checked because the group may be gone by now. Storing the fade out in
        // fade_ lets the next message kill it, even during the hold.
        if (target) fade_ = Fade(*target, 0.0f, FADE_SECONDS).SetDelay(HOLD_SECONDS);
    });
}

}  // namespace tt
