/*
 * Awake records where the card rests and hides, and SlideIn animates between the two, so Awake has
 * to run first.
 */
#include "game/ui/widgets/slide_up_popup.h"

#include "game/ui/widgets/popup_tweens.h"

namespace game {

void SlideUpPopup::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<tt::CanvasGroup>();
    if (tt::RectTransform* rect = rectTransform.Get()) shownPosition = rect->anchoredPosition;
    // The offset is negative: a card built at y 100 hides at y -120.
    hiddenPosition = shownPosition + glm::vec2(0.0f, HIDDEN_OFFSET_Y);
}

void SlideUpPopup::SlideIn() {
    canClose = false;
    // The callback runs about 0.7 s later (0.25 delay plus 0.45 slide), when the popup may already
    // be destroyed.
    tt::Handle<SlideUpPopup> self(this);
    PlaySlideIn({.group = canvasGroup.Get(),
                 .card = rectTransform.Get(),
                 .lateGroup = penSetCanvasGroup.Get(),
                 .hidden = hiddenPosition,
                 .shown = shownPosition,
                 .fadeSeconds = FADE_SECONDS,
                 .slideSeconds = SLIDE_SECONDS,
                 .slideDelay = SLIDE_DELAY},
                fade_, slide_, penSetFade_, [self] {
                    if (self) self->canClose = true;
                });
}

}  // namespace game
