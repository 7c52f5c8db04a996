/*
 * Every motion kills the two stored tweens, snaps the rect and alpha to its own starting values
 * and tweens from there, so an interrupted motion jumps instead of continuing. Awake has to run
 * first, since it captures the resting place that both directions slide between. The completion
 * action follows the fade, not the slide; without a canvas group it runs at once.
 */
#include "game/ui/widgets/panel_animator.h"

#include "engine/ui/ui_tweens.h"

namespace game {

void PanelAnimator::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<tt::CanvasGroup>();
    if (!rectTransform) rectTransform = GetComponent<tt::RectTransform>();
    if (tt::RectTransform* rect = rectTransform.Get()) startAnchoredPosition = rect->anchoredPosition;
    // Positive y is up: a panel resting at (0, -40) hides at (0, 60).
    hiddenAnchoredPosition = startAnchoredPosition + glm::vec2(0.0f, HIDDEN_OFFSET_Y);
}

void PanelAnimator::StopRunning() {
    fade_.Kill();
    slide_.Kill();
}

void PanelAnimator::Show(float fadeDuration, std::function<void()> OnComplete) {
    StopRunning();
    if (tt::RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = hiddenAnchoredPosition;
        slide_ = tt::AnchorPosTo(*rect, startAnchoredPosition, SLIDE_DURATION);
    }
    tt::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        // Nothing to fade: the caller's action still runs (it often deactivates or chains).
        if (OnComplete) OnComplete();
        return;
    }
    group->interactable = false;
    group->alpha = 0.0f;
    fade_ = tt::Fade(*group, 1.0f, fadeDuration).OnComplete([group, OnComplete = std::move(OnComplete)] {
        // Set before the action runs, so the action can still turn interaction off again.
        group->interactable = true;
        if (OnComplete) OnComplete();
    });
}

void PanelAnimator::Close(float fadeDuration, std::function<void()> OnComplete) {
    StopRunning();
    if (tt::RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = startAnchoredPosition;
        slide_ = tt::AnchorPosTo(*rect, hiddenAnchoredPosition, SLIDE_DURATION);
    }
    tt::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        if (OnComplete) OnComplete();
        return;
    }
    // A close that interrupts a half-done show starts from full alpha.
    group->alpha = 1.0f;
    group->interactable = false;
    fade_ = tt::Fade(*group, 0.0f, fadeDuration).OnComplete([OnComplete = std::move(OnComplete)] {
        if (OnComplete) OnComplete();
    });
}

}  // namespace game
