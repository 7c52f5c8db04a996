// Shows and hides the coloring screens as the flow moves: the list, the bar and palette while a
// picture is open, the completion panel when it is finished, and a short curtain while a picture
// loads. It follows the controller's state, so an event the controller refused changes nothing.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/coloring/menus/color_pallete.h"
#include "game/coloring/menus/coloring_ingame_ui.h"
#include "game/coloring/menus/coloring_panel.h"
#include "game/coloring/menus/complete_coloring_panel.h"
#include "game/core/multicast_action.h"

namespace game {

// A soft full-screen cover while a picture opens.
class ColoringCurtain : public tt::Component {
public:
    tt::Handle<tt::CanvasGroup> group;
    void PlayLoading(float duration);
    void CompleteLoading(float duration);

private:
    tt::Tween fade_;
};

class ColoringScreens : public tt::Component {
public:
    tt::Handle<ColoringPanel> coloringPanel;
    tt::Handle<ColoringIngameUI> ingameUI;
    tt::Handle<ColorPallete> palette;
    tt::Handle<CompleteColoringPanel> completePanel;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowList();
    std::vector<CallbackId> subscriptions_;
};

}  // namespace game
