/*
 * Starts popup motions by writing each start value first and then storing the new tween in a slot
 * the caller owns, which lets the caller stop it later. Group and card are optional, and each
 * function still finishes its job without them.
 */
#include "game/ui/widgets/popup_tweens.h"

#include "engine/core/handle.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void PlaySlideIn(const SlideIn& in, tt::Tween& fade, tt::Tween& slide, tt::Tween& lateFade,
                 std::function<void()> onShown) {
    fade.Kill();
    slide.Kill();
    lateFade.Kill();
    if (in.group) {
        in.group->alpha = 0.0f;
        fade = tt::Fade(*in.group, 1.0f, in.fadeSeconds);
    }
    if (in.card) {
        in.card->anchoredPosition = in.hidden;
        slide = tt::AnchorPosTo(*in.card, in.shown, in.slideSeconds)
                    .SetDelay(in.slideDelay)
                    .SetEase(tt::Ease::OutQuad)
                    .OnComplete(std::move(onShown));
    } else if (onShown) {
        onShown();
    }
    if (in.lateGroup) {
        in.lateGroup->alpha = 0.0f;
        // Shares the slide's delay and length so both end together: with a delay of 0.1 and a
        // slide of 0.3 they run from 0.1 to 0.4.
        lateFade = tt::Fade(*in.lateGroup, 1.0f, in.slideSeconds).SetDelay(in.slideDelay);
    }
}

void FadeOutAndHide(tt::GameObject& object, tt::CanvasGroup* group, float seconds, tt::Tween& fade) {
    if (!group) {
        object.SetActive(false);
        return;
    }
    // A handle, because the object may be destroyed before the fade ends.
    tt::Handle<tt::GameObject> handle(&object);
    fade = tt::Fade(*group, 0.0f, seconds).OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

void SlideOutAndHide(tt::GameObject& object, tt::CanvasGroup* group, tt::RectTransform* card, glm::vec2 shown,
                     glm::vec2 hidden, float seconds, tt::Tween& fade, tt::Tween& slide) {
    if (group) group->alpha = 1.0f;
    FadeOutAndHide(object, group, seconds, fade);
    if (card) {
        card->anchoredPosition = shown;
        // Needs no completion of its own: the equally long fade deactivates the object.
        slide = tt::AnchorPosTo(*card, hidden, seconds);
    }
}

}  // namespace game
