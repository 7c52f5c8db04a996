/*
 * Keeps the fill image's fillAmount as the one record of progress: SetProgress writes it and moves
 * the pen, Progress reads it back, and PlayLoading tweens it through SetProgress so both stay in
 * step.
 */
#include "game/startup/loading_bar.h"

namespace game {

void LoadingBar::SetProgress(float progress) {
    tt::UIImage* fill = fillImgae.Get();
    if (!fill) return;
    fill->fillAmount = progress;
    tt::RectTransform* pen = penRectTransfrom.Get();
    const tt::RectTransform* fillRect = fill->GetComponent<tt::RectTransform>();
    if (!pen || !fillRect) return;
    // The pen shares the fill's parent and anchors, so the fill's own anchored position is its centre.
    const float width = fillRect->rect().width;
    const glm::vec2 centre = fillRect->anchoredPosition;
    // With width 800, centre 0 and progress 0.25 the pen lands at 0 - 400 + 200 = -200.
    pen->anchoredPosition = {centre.x - width / 2.0f + width * progress, centre.y};
}

float LoadingBar::Progress() const {
    const tt::UIImage* fill = fillImgae.Get();
    return fill ? fill->fillAmount : 0.0f;
}

void LoadingBar::PlayLoading(float duration, float endValue, std::function<void()> OnComplete, bool isReset) {
    if (isReset) SetProgress(0.0f);
    const float start = isReset ? 0.0f : Progress();
    // Two live tweens would both write the fill, so the old one ends first.
    loadingTween.Kill();
    loadingTween = tt::Tween::Float(start, endValue, duration, [this](float value) { SetProgress(value); })
                       .SetTarget(*this)
                       .OnComplete([OnComplete = std::move(OnComplete)] {
                           if (OnComplete) OnComplete();
                       });
}

}  // namespace game
