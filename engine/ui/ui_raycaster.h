#pragma once
// Which UI element is under a screen position. Canvases are tested from the
// last drawn to the first and, inside each, graphics from the topmost down.
// A graphic is hit when it is active and enabled, a raycast target, contains
// the point, and no canvas group above it turns raycast blocking off. Alpha
// does not matter: an invisible raycast target still catches the pointer.
#include <glm/vec2.hpp>
#include <vector>

namespace tt {

class Graphic;
class Canvas;

class UIRaycaster {
public:
    // Hits under `screen` (pixels, bottom-left origin), topmost first.
    static std::vector<Graphic*> RaycastAll(glm::vec2 screen);
    static Graphic* Raycast(glm::vec2 screen);
    // Is any UI element under this screen position?
    static bool IsPointerOverUI(glm::vec2 screen) { return Raycast(screen) != nullptr; }

    // The graphics of a canvas in draw order (parents before children,
    // siblings in order), active and enabled ones only.
    static std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas);
};

}  // namespace tt
