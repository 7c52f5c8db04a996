#pragma once
// Joins drawing mode to the menus: the skip button on the HUD's top bar, the menu's level icon from
// the level window, and the settings popup's tester level jump to the drawing controller.
namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class DrawingLevelStore;
struct UiRefs;

void ConnectDrawingToMenus(tt::Scene& scene, const UiRefs& ui, tt::Transform& canvas, DrawingLevelStore& store);

}  // namespace game
