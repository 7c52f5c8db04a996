// Builds the coloring screens on a canvas: the picture list page, the in-game bar, the palette,
// the completion panel and the loading curtain (object names in coloring_menu_names.h).
#pragma once

#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/coloring/menus/color_pallete.h"
#include "game/coloring/menus/coloring_ingame_ui.h"
#include "game/coloring/menus/coloring_panel.h"
#include "game/coloring/menus/coloring_screens.h"
#include "game/coloring/menus/complete_coloring_panel.h"

namespace game {

inline constexpr int COLORING_PICTURE_COUNT = 24;

struct ColoringMenus {
    tt::Handle<ColoringPanel> panel;
    tt::Handle<ColoringIngameUI> ingameUI;
    tt::Handle<ColorPallete> palette;
    tt::Handle<CompleteColoringPanel> completePanel;
    tt::Handle<ColoringCurtain> curtain;
    tt::Handle<ColoringScreens> screens;
};

struct ColoringMenusDef {
    tt::Transform* confettiParent = nullptr;  // holds the world-space confetti (required)
    // The page the list fills (the main menu's coloring page); none: a page of its own, with a title.
    tt::Transform* listParent = nullptr;
    int pictureCount = COLORING_PICTURE_COUNT;
    // Its own screen switching and loading curtain, where no hub and no start-up flow are around.
    bool standalone = true;
};

ColoringMenus BuildColoringMenus(tt::Scene& scene, tt::Transform& canvas, const ColoringMenusDef& def);

}  // namespace game
