/*
 * Changes the on/off state in the base class and lets each kind redraw itself through the virtual
 * UpdateToggleState.
 */
#include "engine/ui/toggle_button.h"

namespace tt {

void ToggleButtonBase::Awake() {
    if (!button) button = GetComponent<Button>();
}

void ToggleButtonBase::SetToggle(bool flag) {
    if (flag != isToggled) {
        isToggled = flag;
        // The action runs before the redraw, so it sees the new isToggled but the old look.
        // Setting the same state again doesn't run it.
        if (isToggled && OnClickAction) OnClickAction();
    }
    UpdateToggleState();
}

void ToggleButton::UpdateToggleState() {
    // Without a config the defaults apply, which are white in both states.
    const ToggleButtonConfig config = toggleButtonConfig ? *toggleButtonConfig : ToggleButtonConfig{};
    if (UIImage* main = mainBtnImg.Get())
        main->color = isToggled ? config.mainToggledColor : config.mainNormalColor;
    if (UIImage* border = boder.Get())
        border->color = isToggled ? config.iconToggledColor : config.iconNormalColor;
    if (Text* label = textMesh.Get())
        label->color = isToggled ? config.textToggledColor : config.textNormalColor;
    if (UIImage* icon = iconImg.Get()) icon->sprite = isToggled ? icontap : iconuntap;
}

void ToggleButtonTick::Awake() {
    ToggleButtonBase::Awake();
    // An image assigned beforehand is kept; the count check makes sure that child 1 exists.
    if (!tickImg && transform().childCount() > 1)
        tickImg = transform().GetChild(1).gameObject().GetComponent<UIImage>();
}

void ToggleButtonTick::UpdateToggleState() {
    if (UIImage* tick = tickImg.Get()) tick->color = isToggled ? colors::WHITE : colors::CLEAR;
}

}  // namespace tt
