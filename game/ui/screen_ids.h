// The screens and popups the screen manager knows. One screen is active at a time; popups stack on it.
#pragma once

namespace game {

enum class ScreenId {
    None,
    MainMenu,
    Drawing,   // the drawing-mode HUD
    Coloring,  // the coloring in-game bar
};

enum class PopupId {
    Settings,
    Rating,
    DoneEvent,
    Gallery,
    PenSkins,
    UnlockPen,
    ColoringComplete,
    ShareCard,
    AdBreak,
    Consent,
};

const char* ScreenIdName(ScreenId id);
const char* PopupIdName(PopupId id);

}  // namespace game
