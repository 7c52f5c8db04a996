/*
 * Plays the end-of-picture celebration and leads back to the menu. Show starts the effects and a
 * timer that reveals the home button; pressing it posts BackToMenuFromColoring once the
 * interstitial calls back, and Hide closes the panel.
 */
#include "game/coloring/menus/complete_coloring_panel.h"

#include "game/ads/ads_utility.h"
#include "game/core/events.h"

namespace game {

void CompleteColoringPanel::Start() {
    if (homeBtn) homeBtn->onClick.SetListener([this] { OnHomeBtnClick(); });
}

void CompleteColoringPanel::Show() {
    // Each showing can be left once, so the flag is cleared here.
    leaving_ = false;
    gameObject().SetActive(true);
    if (animationUI) animationUI->PlayShow();
    if (levelCompleteSFX && levelCompleteSFX->clip) levelCompleteSFX->Play();
    if (confettiVFX) confettiVFX->Play();
    if (homeBtn) homeBtn->gameObject().SetActive(false);
    // A timer left from an earlier showing would reveal the button too soon.
    StopAllRoutines();
    StartRoutine(ShowHomeButtonLater(fillTimeEndGame + 0.5f));
}

tt::Routine CompleteColoringPanel::ShowHomeButtonLater(float delay) {
    co_await tt::WaitForSeconds(delay);
    ShowHomeButton();
}

void CompleteColoringPanel::ShowHomeButton() {
    tt::Button* button = homeBtn.Get();
    if (!button) return;
    button->gameObject().SetActive(true);
    tt::Transform& transform = button->transform();
    // A shake killed midway leaves the button at an odd scale, so it is set back to 1 before the
    // endless shake starts anew.
    tt::Tween::Kill(transform);
    shake_.Kill();
    transform.SetLocalScale(glm::vec3(1.0f));
    shake_ = tt::Tween::ShakeScale(transform, 1.5f, 0.2f, 4, 90.0f, true)
                 .SetLoops(-1)
                 .SetDelay(0.3f)
                 .SetTarget(transform);
}

void CompleteColoringPanel::Hide() {
    shake_.Kill();
    if (confettiVFX) confettiVFX->Stop();
    if (!animationUI) {
        gameObject().SetActive(false);
        return;
    }
    tt::Handle<CompleteColoringPanel> self(this);
    animationUI->PlayClose([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void CompleteColoringPanel::OnHomeBtnClick() {
    if (leaving_) return;
    leaving_ = true;
    // The callback captures nothing, so it does not need the panel to be alive.
    AdsUtility::ShowInterstitial("finish_level_coloring_free", [] { Post(BackToMenuFromColoring{}); });
}

}  // namespace game
