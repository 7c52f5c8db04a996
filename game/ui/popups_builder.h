// Builds the settings, rating and event-done popups (each off until shown) and registers them with
// the screen manager. Their close buttons and back go through the manager.
#pragma once

#include <functional>
#include <string>

namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class DoneEventPopup;
class RatePopup;
class ScreenManager;
class SettingsUIController;

struct PopupRefs {
    SettingsUIController* settings = nullptr;
    RatePopup* rate = nullptr;
    DoneEventPopup* doneEvent = nullptr;
};

// `onChooseLevel` gets the tester's level text when it is confirmed (the drawing flow's level jump).
PopupRefs BuildPopups(tt::Scene& scene, tt::Transform& canvas, ScreenManager& screens,
                      std::function<void(const std::string&)> onChooseLevel);

}  // namespace game
