// The bar shown while a picture is coloured: back, settings, undo, redo, done and "Level N".
// Back leaves through the interstitial "quit_level_coloring_free" and ignores further presses
// until the bar is shown again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class ColoringIngameUI : public tt::Component {
public:
    tt::Handle<tt::Button> backBtn, settingBtn, undoBtn, forwardBtn, doneBtn;
    tt::Handle<tt::Text> levelText;

    void Show(int level);
    void Hide();
    void BackToMenu();

    void Start() override;

private:
    bool leaving_ = false;
};

}  // namespace game
