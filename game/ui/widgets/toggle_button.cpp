/*
 * SetToggle holds the shared order, and each kind of button only overrides how the state is drawn.
 * The new state is stored before the action runs, so the action already reads it, and the redraw
 * comes last.
 */
#include "game/ui/widgets/toggle_button.h"

namespace game {

void ToggleButtonBase::Awake() {
    if (!button) button = GetComponent<tt::Button>();
}

void ToggleButtonBase::SetToggle(bool flag) {
    if (flag != isToggled) {
        isToggled = flag;
        if (isToggled && OnClickAction) OnClickAction();
    }
    UpdateToggleState();
}

void ToggleButton::UpdateToggleState() {
    // Without a config asset the defaults apply, all white, so both states get the same colours.
    const ToggleButtonConfig config = toggleButtonConfig ? *toggleButtonConfig : ToggleButtonConfig{};
    if (tt::UIImage* main = mainBtnImg.Get())
        main->color = isToggled ? config.mainToggledColor : config.mainNormalColor;
    if (tt::UIImage* border = boder.Get())
        border->color = isToggled ? config.iconToggledColor : config.iconNormalColor;
    if (tt::Text* label = textMesh.Get())
        label->color = isToggled ? config.textToggledColor : config.textNormalColor;
    if (tt::UIImage* icon = iconImg.Get()) icon->sprite = isToggled ? icontap : iconuntap;
}

// Looked up when first needed, not in Awake: a scene may add the tick after the button.
tt::UIImage* ToggleButtonTick::Tick() {
    // Child 1 exists only from two children on; until an image is found, each call looks again.
    if (!tickImg && transform().childCount() > 1)
        tickImg = transform().GetChild(1).gameObject().GetComponent<tt::UIImage>();
    return tickImg.Get();
}

void ToggleButtonTick::UpdateToggleState() {
    if (tt::UIImage* tick = Tick()) tick->color = isToggled ? tt::colors::WHITE : tt::colors::CLEAR;
}

}  // namespace game
