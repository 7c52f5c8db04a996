#include "engine/ui/panel_animator.h"

namespace tt {
namespace {

Tween FadeGroup(CanvasGroup& group, float to, float duration) {
    return Tween::To([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, duration)
        .SetTarget(group);
}

Tween Slide(RectTransform& rect, glm::vec2 to) {
    return Tween::To([&rect] { return rect.anchoredPosition; },
                     [&rect](glm::vec2 p) { rect.anchoredPosition = p; }, to, PanelAnimator::SLIDE_DURATION)
        .SetTarget(rect);
}

}  // namespace

void PanelAnimator::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    if (RectTransform* rect = rectTransform.Get()) startAnchoredPosition = rect->anchoredPosition;
    hiddenAnchoredPosition = startAnchoredPosition + glm::vec2(0.0f, HIDDEN_OFFSET_Y);
}

void PanelAnimator::StopRunning() {
    fade_.Kill();
    slide_.Kill();
}

void PanelAnimator::Show(float fadeDuration, std::function<void()> OnComplete) {
    StopRunning();
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = false;
        group->alpha = 0.0f;
        fade_ = FadeGroup(*group, 1.0f, fadeDuration).OnComplete([group, OnComplete = std::move(OnComplete)] {
            group->interactable = true;
            if (OnComplete) OnComplete();
        });
    }
    if (RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = hiddenAnchoredPosition;
        slide_ = Slide(*rect, startAnchoredPosition);
    }
}

void PanelAnimator::Close(float fadeDuration, std::function<void()> OnComplete) {
    StopRunning();
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 1.0f;
        group->interactable = false;
        fade_ = FadeGroup(*group, 0.0f, fadeDuration).OnComplete([OnComplete = std::move(OnComplete)] {
            if (OnComplete) OnComplete();
        });
    }
    if (RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = startAnchoredPosition;
        slide_ = Slide(*rect, hiddenAnchoredPosition);
    }
}

}  // namespace tt
