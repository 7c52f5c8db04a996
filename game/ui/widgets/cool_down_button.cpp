/*
 * Locks a button after each click and unlocks it when a timer runs out, with a fill image showing
 * the time left. A click runs the action, then StartCoolDown; the timer calls back into OnUpdate
 * and finally OnDone.
 */
#include "game/ui/widgets/cool_down_button.h"

namespace game {

void CoolDownButton::Awake() {
    if (!button) button = GetComponent<tt::Button>();
    if (!timer) timer = GetComponent<tt::Timer>();
    // Added only when neither the field nor the object supplies a timer.
    if (!timer) timer = gameObject().AddComponent<tt::Timer>();
}

void CoolDownButton::Start() {
    // Puts the button in its ready state, as after a finished cooldown.
    OnDone();
}

void CoolDownButton::AddListener(std::function<void()> action) {
    tt::Button* target = button.Get();
    // Without a button nothing is bound, so call this after Awake unless the field is already set.
    if (!target) return;
    target->onClick.SetListener([this, action = std::move(action)] {
        if (action) action();
        StartCoolDown();
    });
}

void CoolDownButton::StartCoolDown() {
    if (tt::Button* target = button.Get()) target->interactable = false;
    for (const auto& element : visibleElementsOnDone) {
        if (tt::GameObject* object = element.Get()) object->SetActive(false);
    }
    if (tt::UIImage* fill = fillImg.Get()) fill->fillAmount = 1.0f;
    if (tt::Timer* countdown = timer.Get()) {
        countdown->StartTimer(
            cooldownSeconds ? cooldownSeconds() : 0.0f, [this] { OnUpdate(); }, [this] { OnDone(); }, true);
    }
}

void CoolDownButton::OnUpdate() {
    // The fill runs down as the timer advances: a progress of 0.25 leaves 0.75.
    if (tt::UIImage* fill = fillImg.Get()) fill->fillAmount = 1.0f - timer->Progress();
}

void CoolDownButton::OnDone() {
    for (const auto& element : visibleElementsOnDone) {
        if (tt::GameObject* object = element.Get()) object->SetActive(true);
    }
    if (tt::UIImage* fill = fillImg.Get()) fill->fillAmount = 0.0f;
    if (tt::Button* target = button.Get()) target->interactable = true;
}

}  // namespace game
