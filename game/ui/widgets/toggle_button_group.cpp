/*
 * Turns clicks into a single selected index and pushes that index back to the buttons as on/off
 * states. Clicks carry the button's place in the list, so the list must keep its order once wired.
 */
#include "game/ui/widgets/toggle_button_group.h"

namespace game {

// Collected when the group wires itself, a frame after it starts, so buttons the scene adds
// after the group are found too.
void ToggleButtonGroup::CollectChildButtons() {
    if (!toggleButtons.empty()) return;
    for (ToggleButtonBase* toggle : gameObject().GetComponentsInChildren<ToggleButtonBase>(true)) {
        if (&toggle->gameObject() != &gameObject()) toggleButtons.emplace_back(toggle);
    }
}

void ToggleButtonGroup::Start() {
    StartRoutine(WireAfterOneFrame());
}

tt::Routine ToggleButtonGroup::WireAfterOneFrame() {
    co_await tt::NextFrame();
    CollectChildButtons();
    for (size_t i = 0; i < toggleButtons.size(); ++i) {
        ToggleButtonBase* toggle = toggleButtons[i].Get();
        // A skipped entry keeps its index, so later buttons still match their place.
        if (!toggle || !toggle->GetButton()) continue;
        const int index = static_cast<int>(i);
        toggle->GetButton()->onClick.AddListener([this, index] { OnToggleButton(index, false); });
    }
    // Passing true gets past the same-index check, which would otherwise leave the initial button
    // off.
    OnToggleButton(toggleIndex, true);
}

void ToggleButtonGroup::OnToggleButton(int index, bool isFirst) {
    if (!isFirst && index == toggleIndex) return;
    toggleIndex = index;
    for (size_t i = 0; i < toggleButtons.size(); ++i) {
        // Runs in list order: choosing 1 of 3 fires its action before button 2 is turned off.
        if (ToggleButtonBase* toggle = toggleButtons[i].Get())
            toggle->SetToggle(static_cast<int>(i) == index);
    }
}

}  // namespace game
