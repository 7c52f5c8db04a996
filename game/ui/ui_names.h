// Stable object names of the screens and their buttons. Scripts (`{"do": "click", "target": ...}`),
// the autoplay bot and tests find objects by these; the README lists them.
#pragma once

namespace game::ui_names {

// Main menu
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* MENU_TITLE = "MenuTitle";
inline constexpr const char* SETTINGS_BUTTON = "SettingsButton";
inline constexpr const char* MENU_TABS = "MenuTabs";
inline constexpr const char* DRAWING_TAB = "DrawingTab";
inline constexpr const char* COLORING_TAB = "ColoringTab";
inline constexpr const char* GRAFT_TAB = "GraftTab";
inline constexpr const char* ENGLISH_TAB = "EnglishTab";
inline constexpr const char* DRAWING_PANEL = "DrawingPanel";
inline constexpr const char* LEVEL_TEXT = "MenuLevelText";
inline constexpr const char* LEVEL_ICON = "MenuLevelIcon";
inline constexpr const char* PLAY_BUTTON = "PlayButton";
inline constexpr const char* COLORING_PANEL = "ColoringPanel";
inline constexpr const char* GRAFT_MODE = "GraftMode";
inline constexpr const char* ENGLISH_MODE = "EnglishMode";

// Settings popup
inline constexpr const char* SETTINGS_POPUP = "SettingsPopup";
inline constexpr const char* SETTINGS_CLOSE_BUTTON = "SettingsCloseButton";
inline constexpr const char* PRIVACY_BUTTON = "PrivacyButton";
inline constexpr const char* MUSIC_TOGGLE = "MusicToggle";
inline constexpr const char* SOUND_TOGGLE = "SoundToggle";
inline constexpr const char* VIBRATION_TOGGLE = "VibrationToggle";
inline constexpr const char* VERSION_TEXT = "VersionText";  // the hidden tap target
inline constexpr const char* LEVEL_INPUT = "LevelInput";
inline constexpr const char* LEVEL_INPUT_GO = "LevelInputGo";
inline constexpr const char* CHEAT_OBJECT = "CheatSwitch";

// Rating popup
inline constexpr const char* RATE_POPUP = "RatePopup";
inline constexpr const char* RATE_CLOSE_BUTTON = "RateCloseButton";
inline constexpr const char* RATE_STAR_PREFIX = "RateStar";  // RateStar1 ... RateStar5

// Event-done popup
inline constexpr const char* DONE_EVENT_POPUP = "DoneEventPopup";
inline constexpr const char* REPLAY_EVENT_BUTTON = "ReplayEventButton";
inline constexpr const char* NORMAL_LEVELS_BUTTON = "NormalLevelsButton";
inline constexpr const char* DONE_EVENT_CLOSE_BUTTON = "DoneEventCloseButton";

// Loading screen and toast
inline constexpr const char* LOADING_SCREEN = "LoadingScreen";
inline constexpr const char* LOADING_BAR = "LoadingBar";
inline constexpr const char* LOADING_PEN = "LoadingPen";
inline constexpr const char* TOAST = "Toast";

}  // namespace game::ui_names
