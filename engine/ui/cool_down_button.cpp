/*
 * A click runs the caller's action, then StartCoolDown locks the button and starts the timer,
 * whose callbacks lower the fill and finally call OnDone to restore the ready state.
 */
#include "engine/ui/cool_down_button.h"

namespace tt {

void CoolDownButton::Awake() {
    if (!button) button = GetComponent<Button>();
    if (!timer) timer = GetComponent<Timer>();
    if (!timer) timer = gameObject().AddComponent<Timer>();
}

void CoolDownButton::Start() {
    // Start shares the end-of-cool-down path, so the button begins ready with an empty fill.
    OnDone();
}

void CoolDownButton::AddListener(std::function<void()> action) {
    Button* target = button.Get();
    if (!target) return;
    target->onClick.SetListener([this, action = std::move(action)] {
        if (action) action();
        StartCoolDown();
    });
}

void CoolDownButton::StartCoolDown() {
    if (Button* target = button.Get()) target->interactable = false;
    for (const auto& element : visibleElementsOnDone) {
        if (GameObject* object = element.Get()) object->SetActive(false);
    }
    if (UIImage* fill = fillImg.Get()) fill->fillAmount = 1.0f;
    if (Timer* countdown = timer.Get()) {
        // An empty cooldownSeconds counts as 0 seconds, since calling an empty std::function would
        // throw.
        countdown->StartTimer(
            cooldownSeconds ? cooldownSeconds() : 0.0f, [this] { OnUpdate(); }, [this] { OnDone(); }, true);
    }
}

void CoolDownButton::OnUpdate() {
    // The fill is the part still to wait: progress 0.25 leaves 0.75.
    if (UIImage* fill = fillImg.Get()) fill->fillAmount = 1.0f - timer->Progress();
}

void CoolDownButton::OnDone() {
    for (const auto& element : visibleElementsOnDone) {
        if (GameObject* object = element.Get()) object->SetActive(true);
    }
    if (UIImage* fill = fillImg.Get()) fill->fillAmount = 0.0f;
    if (Button* target = button.Get()) target->interactable = true;
}

}  // namespace tt
