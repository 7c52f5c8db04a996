#pragma once
// Buttons with an on/off state, used as tabs and radio options. The base keeps
// the state and runs OnClickAction when the button turns on; the two kinds
// differ in how they show the state: ToggleButton recolours its images and
// label and swaps its icon, ToggleButtonTick shows or hides a tick.
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace tt {

class ToggleButtonBase : public Component {
public:
    Handle<Button> button;  // by default the Button on the same object
    std::function<void()> OnClickAction;
    bool isToggled = false;

    Button* GetButton() const { return button.Get(); }
    bool IsToggled() const { return isToggled; }
    // Stores a changed state, runs OnClickAction when it turned on, and always
    // refreshes the look.
    void SetToggle(bool flag);
    virtual void UpdateToggleState() {}

    void Awake() override;
};

// The shared colours of toggle buttons (a settings asset).
struct ToggleButtonConfig {
    Color mainNormalColor = colors::WHITE;
    Color mainToggledColor = colors::WHITE;
    Color iconNormalColor = colors::WHITE;
    Color iconToggledColor = colors::WHITE;
    Color textNormalColor = colors::WHITE;
    Color textToggledColor = colors::WHITE;
};

class ToggleButton : public ToggleButtonBase {
public:
    Handle<UIImage> mainBtnImg;
    Handle<UIImage> iconImg;
    Handle<UIImage> boder;
    std::shared_ptr<Sprite> icontap;
    std::shared_ptr<Sprite> iconuntap;
    Handle<Text> textMesh;  // optional
    std::shared_ptr<ToggleButtonConfig> toggleButtonConfig;

    void UpdateToggleState() override;
};

class ToggleButtonTick : public ToggleButtonBase {
public:
    Handle<UIImage> tickImg;  // by default the image of the second child

    void Awake() override;
    void UpdateToggleState() override;
};

}  // namespace tt
