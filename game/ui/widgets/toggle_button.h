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

namespace game {

class ToggleButtonBase : public tt::Component {
public:
    tt::Handle<tt::Button> button;  // by default the Button on the same object
    std::function<void()> OnClickAction;
    bool isToggled = false;

    tt::Button* GetButton() const { return button.Get(); }
    bool IsToggled() const { return isToggled; }
    // Stores a changed state, runs OnClickAction when it turned on, and always
    // refreshes the look.
    void SetToggle(bool flag);
    virtual void UpdateToggleState() {}

    void Awake() override;
};

// The shared colours of toggle buttons (a settings asset).
struct ToggleButtonConfig {
    tt::Color mainNormalColor = tt::colors::WHITE;
    tt::Color mainToggledColor = tt::colors::WHITE;
    tt::Color iconNormalColor = tt::colors::WHITE;
    tt::Color iconToggledColor = tt::colors::WHITE;
    tt::Color textNormalColor = tt::colors::WHITE;
    tt::Color textToggledColor = tt::colors::WHITE;
};

class ToggleButton : public ToggleButtonBase {
public:
    tt::Handle<tt::UIImage> mainBtnImg;
    tt::Handle<tt::UIImage> iconImg;
    tt::Handle<tt::UIImage> boder;
    std::shared_ptr<tt::Sprite> icontap;
    std::shared_ptr<tt::Sprite> iconuntap;
    tt::Handle<tt::Text> textMesh;  // optional
    std::shared_ptr<ToggleButtonConfig> toggleButtonConfig;

    void UpdateToggleState() override;
};

class ToggleButtonTick : public ToggleButtonBase {
public:
    tt::Handle<tt::UIImage> tickImg;  // by default the image of the second child

    void UpdateToggleState() override;

private:
    tt::UIImage* Tick();
};

}  // namespace game
