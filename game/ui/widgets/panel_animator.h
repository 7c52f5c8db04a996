#pragma once
// Slide-and-fade animations of popup panels. Showing fades the canvas group
// in (interactable only once the fade ends) while the rect slides down from
// 100 units above its place; closing fades it out while it slides up again.
// The panel is never deactivated here: callers do that in the completion
// action. A new show or close stops the one still running, so a late close
// can never hide a panel that was shown again.
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

class PanelAnimator : public tt::Component {
public:
    tt::Handle<tt::CanvasGroup> canvasGroup;      // by default the group on the same object
    tt::Handle<tt::RectTransform> rectTransform;  // by default the rect on the same object
    glm::vec2 startAnchoredPosition{0.0f};
    glm::vec2 hiddenAnchoredPosition{0.0f};

    static constexpr float SLIDE_DURATION = 0.25f;
    static constexpr float HIDDEN_OFFSET_Y = 100.0f;

    void Awake() override;

protected:
    void Show(float fadeDuration, std::function<void()> OnComplete);
    void Close(float fadeDuration, std::function<void()> OnComplete);

private:
    void StopRunning();

    tt::Tween fade_;
    tt::Tween slide_;
};

// The menu panels' animator: fade-in time set per panel, fade-out editor-set.
class AnimationUIPanel : public PanelAnimator {
public:
    float fadeInDuration = 0.25f;
    float fadeOutDuraion = 0.0f;

    void PlayShow(std::function<void()> OnComplete = {}) { Show(fadeInDuration, std::move(OnComplete)); }
    void PlayClose(std::function<void()> OnComplete = {}) { Close(fadeOutDuraion, std::move(OnComplete)); }
};

// The same motion with fixed 0.25 s fades.
class PanelAnimTransition : public PanelAnimator {
public:
    static constexpr float FADE_DURATION = 0.25f;

    void PlayShow(std::function<void()> OnComplete = {}) { Show(FADE_DURATION, std::move(OnComplete)); }
    void ShowClose(std::function<void()> OnComplete = {}) { Close(FADE_DURATION, std::move(OnComplete)); }
};

}  // namespace game
