// Puts the game scene's UI in: the screen manager, the hub, the main menu and the popups. Builders of
// other screens (drawing HUD, coloring bar, gallery, mini-games) then register with `screens` and set
// the hub's hooks.
#pragma once

namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class MainMenu;
class RatePopup;
class DoneEventPopup;
class SettingsUIController;
class ScreenManager;
class UIController;

struct UiRefs {
    ScreenManager* screens = nullptr;
    UIController* hub = nullptr;
    MainMenu* mainMenu = nullptr;
    SettingsUIController* settings = nullptr;
    RatePopup* rate = nullptr;
    DoneEventPopup* doneEvent = nullptr;
};

// Popups draw over every screen of the game scene: they have a canvas of their own.
inline constexpr int POPUP_CANVAS_ORDER = 10;

UiRefs BuildUi(tt::Scene& scene, tt::Transform& canvas);

}  // namespace game
