// Object names of the coloring screens: scripts, autoplay and tests find buttons by them.
#pragma once

#include <string>

namespace game::coloring_names {

inline constexpr const char* COLORING_PANEL = "ColoringPicturePage";  // inside the menu's "ColoringPanel"
inline constexpr const char* LEVEL_LIST = "ColoringLevelList";
// Entry of level N (1-based): "ColoringLevel1", "ColoringLevel2", ...
inline std::string LevelItem(int level) {
    return "ColoringLevel" + std::to_string(level);
}

inline constexpr const char* INGAME_UI = "ColoringIngameUI";
inline constexpr const char* BACK_BUTTON = "ColoringBackButton";
inline constexpr const char* SETTING_BUTTON = "ColoringSettingButton";
inline constexpr const char* UNDO_BUTTON = "ColoringUndoButton";
inline constexpr const char* FORWARD_BUTTON = "ColoringRedoButton";
inline constexpr const char* DONE_BUTTON = "ColoringDoneButton";
inline constexpr const char* LEVEL_TEXT = "ColoringLevelText";

inline constexpr const char* PALETTE = "ColorPallete";
// Colour group g and shade s buttons (0-based): "ColorGroup0", "ColorShade0", ...
inline std::string GroupButton(int group) {
    return "ColorGroup" + std::to_string(group);
}
inline std::string ShadeButton(int shade) {
    return "ColorShade" + std::to_string(shade);
}

inline constexpr const char* COMPLETE_PANEL = "CompleteColoringPanel";
inline constexpr const char* HOME_BUTTON = "ColoringHomeButton";

}  // namespace game::coloring_names
