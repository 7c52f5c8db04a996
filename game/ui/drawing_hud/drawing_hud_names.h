#pragma once
// Object names of the drawing HUD and the result card: the HUD finds nothing by name itself, but
// scripts, autoplay and tests address its elements by these.
namespace game::DrawingHudNames {

inline constexpr const char* ROOT = "DrawingHud";
inline constexpr const char* PLAY_TOP = "PlayTop";
inline constexpr const char* LEVEL_TEXT = "LevelText";
inline constexpr const char* ENCOURAGE_TEXT = "EncourageText";
inline constexpr const char* LEVEL_ICON = "LevelIcon";
inline constexpr const char* AVATAR = "Avatar";
inline constexpr const char* BACK_BUTTON = "BackButton";
inline constexpr const char* GALLERY_BUTTON = "GalleryButton";
inline constexpr const char* SETTINGS_BUTTON = "SettingsButton";
inline constexpr const char* COLOR_BUTTONS = "ColorButtons";
inline constexpr const char* COLOR_BUTTON[3] = {"ColorButton0", "ColorButton1", "ColorButton2"};
inline constexpr const char* COLOR_GLOW = "ColorGlow";  // + 0..2: active behind the accurate colour button
inline constexpr const char* DONE_BUTTON = "DoneButton";
inline constexpr const char* WIN_PANEL = "WinPanel";
inline constexpr const char* WIN_BAND = "WinBand";
inline constexpr const char* NEXT_BUTTON = "NextButton";
inline constexpr const char* REPLAY_BUTTON = "ReplayButton";
inline constexpr const char* GALLERY_DONE_BUTTON = "GalleryDoneButton";
inline constexpr const char* PLAY_REGION_LOWER = "PlayRegionLower";
inline constexpr const char* PLAY_REGION_UPPER = "PlayRegionUpper";

inline constexpr const char* RESULT_CARD = "ResultCard";
inline constexpr const char* RESULT_PICTURE = "ResultPicture";
inline constexpr const char* RESULT_NAME = "ResultName";
inline constexpr const char* RESULT_COMMENT = "ResultComment";
inline constexpr const char* RESULT_ACCURACY = "ResultAccuracy";

}  // namespace game::DrawingHudNames
