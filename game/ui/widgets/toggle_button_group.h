#pragma once
// A radio group of toggle buttons (the menu tabs). One frame after it starts
// it wires each button's click to select that button and selects toggleIndex;
// selecting turns the chosen button on and every other one off, so a button's
// OnClickAction runs exactly when it was not already on. Clicking the selected
// button again does nothing.
#include <vector>

#include "engine/core/handle.h"
#include "game/ui/widgets/toggle_button.h"

namespace game {

class ToggleButtonGroup : public tt::Component {
public:
    int toggleIndex = 0;
    // By default every toggle button among the group's children.
    std::vector<tt::Handle<ToggleButtonBase>> toggleButtons;

    int ToggleIndex() const { return toggleIndex; }
    // Collects the child buttons first when none were given.
    const std::vector<tt::Handle<ToggleButtonBase>>& ToggleButtons() {
        CollectChildButtons();
        return toggleButtons;
    }

    void OnToggleButton(int index, bool isFirst);
    void Toggle(int index) { OnToggleButton(index, false); }

    void Start() override;

private:
    tt::Routine WireAfterOneFrame();
    void CollectChildButtons();
};

}  // namespace game
