/*
 * Show and Close each stop the running tweens, snap the panel to the opposite state, then fade and
 * slide it at the same time. The caller's callback hangs on the fade, so the slide's length does
 * not delay it.
 */
#include "engine/ui/panel_animator.h"

#include "engine/ui/ui_tweens.h"

namespace tt {

void PanelAnimator::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    // Whatever position the panel has now becomes its shown position, so it must not be moved
    // off-screen before Awake.
    if (RectTransform* rect = rectTransform.Get()) startAnchoredPosition = rect->anchoredPosition;
    hiddenAnchoredPosition = startAnchoredPosition + glm::vec2(0.0f, HIDDEN_OFFSET_Y);
}

void PanelAnimator::StopRunning() {
    // Both old tweens must go first, or they would write the same alpha and position as the new
    // ones.
    fade_.Kill();
    slide_.Kill();
}

void PanelAnimator::Show(float fadeDuration, std::function<void()> OnComplete) {
    StopRunning();
    if (CanvasGroup* group = canvasGroup.Get()) {
        // Stays off until the fade ends, so a half-visible panel takes no input.
        group->interactable = false;
        group->alpha = 0.0f;
        fade_ = Fade(*group, 1.0f, fadeDuration).OnComplete([group, OnComplete = std::move(OnComplete)] {
            group->interactable = true;
            if (OnComplete) OnComplete();
        });
    }
    if (RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = hiddenAnchoredPosition;
        slide_ = AnchorPosTo(*rect, startAnchoredPosition, SLIDE_DURATION);
    }
}

void PanelAnimator::Close(float fadeDuration, std::function<void()> OnComplete) {
    StopRunning();
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 1.0f;
        // Remains off after closing; the next Show turns it back on when its fade completes.
        group->interactable = false;
        fade_ = Fade(*group, 0.0f, fadeDuration).OnComplete([OnComplete = std::move(OnComplete)] {
            if (OnComplete) OnComplete();
        });
    }
    if (RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = startAnchoredPosition;
        slide_ = AnchorPosTo(*rect, hiddenAnchoredPosition, SLIDE_DURATION);
    }
}

}  // namespace tt
