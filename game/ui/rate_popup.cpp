/*
 * Runs the rating prompt from its delayed appearance to its closing. Show resets the stars and
 * schedules the fade, SelectStar passes a high score to Submit, and Submit goes through two store
 * callbacks that end in ReviewSucceeded or OpenStorePage, both of which lead to Close. canClose
 * guards Close, while fade_ and slide_ are shared by opening and closing and are killed before
 * reuse.
 */
#include "game/ui/rate_popup.h"

#include "engine/core/application.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/user_data.h"
#include "game/ui/store_review.h"
#include "game/ui/widgets/popup_tweens.h"

namespace game {

void RatePopup::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<tt::CanvasGroup>();
    if (tt::RectTransform* rect = rectTransform.Get()) shownPosition = rect->anchoredPosition;
    // The hidden place is 100 units from the shown one on the y axis; Show slides from it and
    // Close slides back to it.
    hiddenPosition = shownPosition + glm::vec2(0.0f, 100.0f);
}

void RatePopup::Show(float delay) {
    if (UserData::Current().rated) return;
    // Clears the stars of an earlier showing; a score of 0 is below 4, so nothing is submitted.
    SelectStar(0);
    gameObject().SetActive(true);
    canClose = false;
    fade_.Kill();
    slide_.Kill();
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;  // invisible during the delay: the game beneath keeps its taps
        tt::Handle<tt::CanvasGroup> target(group);
        fade_ = tt::Tween::DelayedCall(delay, [this, target] {
            if (!target) return;
            target->blocksRaycasts = true;
            if (onShown) onShown();
            fade_ = tt::Fade(*target, 1.0f, FADE_SECONDS).OnComplete([this] { canClose = true; });
        });
        fade_.SetTarget(*group);
    }
    if (tt::RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = hiddenPosition;
        slide_ = tt::AnchorPosTo(*rect, shownPosition, FADE_SECONDS);
    }
}

// With n = 3 the first three stars turn gold and the last two stay gray. Scores of 4 and 5 are
// submitted at once, without a confirming tap.
void RatePopup::SelectStar(int n) {
    starScore = n;
    for (int k = 1; k <= 5; ++k) {
        if (tt::UIImage* gold = imagesStarGold[k - 1].Get()) gold->gameObject().SetActive(k <= n);
        if (tt::UIImage* gray = imagesStarGray[k - 1].Get()) gray->gameObject().SetActive(k > n);
    }
    if (n >= 4) Submit();
}

void RatePopup::Submit() {
    if (starScore <= 3) return;
    tt::Handle<RatePopup> self(this);
    StoreReview::Current().RequestReviewFlow([self](bool requested) {
        if (!self) return;
        if (!requested) {
            self->OpenStorePage();
            return;
        }
        StoreReview::Current().LaunchReviewFlow([self](bool launched) {
            if (!self) return;
            if (launched) {
                self->ReviewSucceeded();
            } else {
                self->OpenStorePage();
            }
        });
    });
}

void RatePopup::ReviewSucceeded() {
    // Set before the delayed close, so Show already returns early from here on.
    UserData::Current().rated = true;
    tt::Handle<RatePopup> self(this);
    tt::Tween::DelayedCall(CLOSE_AFTER_REVIEW_SECONDS, [self] {
        if (self) self->Close();
    }).SetTarget(*this);
}

void RatePopup::OpenStorePage() {
    tt::Application::OpenURL(STORE_PAGE);
    canClose = true;  // the store took over: the popup goes whatever its fade
    Close();
}

bool RatePopup::Close() {
    if (!canClose) return false;
    canClose = false;
    fade_.Kill();
    slide_.Kill();
    // Called before the slide-out, so the listener hears that closing has begun, not that it has
    // ended.
    if (onClosed) onClosed();
    SlideOutAndHide(gameObject(), canvasGroup.Get(), rectTransform.Get(), shownPosition, hiddenPosition, FADE_SECONDS,
                    fade_, slide_);
    return true;
}

}  // namespace game
