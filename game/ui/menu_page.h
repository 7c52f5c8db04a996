// A page of the main menu: shown with its panel animation, closed with it and then switched off.
// The coloring and mini-game pages are such roots; their own screens fill them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ui/widgets/panel_animator.h"

namespace game {

class MenuPage : public tt::Component {
public:
    tt::Handle<AnimationUIPanel> animUI;  // by default the one on the same object

    void Awake() override;
    virtual void Show();
    // The close animation, then the object goes off.
    virtual void Hide();
};

}  // namespace game
