// Builds the main menu under the canvas: background, title, settings button, the drawing page, the
// empty roots of the coloring and mini-game pages, and the mode tabs.
#pragma once

namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class MainMenu;

MainMenu& BuildMainMenu(tt::Scene& scene, tt::Transform& canvas);

}  // namespace game
