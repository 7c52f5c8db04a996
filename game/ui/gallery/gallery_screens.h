#pragma once
// Puts the gallery popup, the pen-skin list and the pen offer into the game scene: their own canvas
// just under the other popups, the gallery top bar on the HUD canvas, the lists from the content,
// and each registered with the screen manager (so back closes them and they block what is beneath).
// With drawing mode in the scene (built first) it also puts the gallery play beside the drawing
// controller and joins the screens to the HUD (gallery_drawing_hooks.h).
namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class GalleryPopup;
class ScreenManager;
class SkinPopup;
class UnlockPenPopup;

struct GalleryScreens {
    GalleryPopup* gallery = nullptr;
    SkinPopup* skins = nullptr;
    UnlockPenPopup* unlockPen = nullptr;
};

// Under the settings popup, which the gallery's settings button opens over it.
inline constexpr int GALLERY_CANVAS_ORDER = 9;

GalleryScreens BuildGalleryScreens(tt::Scene& scene, tt::Transform& hudCanvas, ScreenManager& screens);

}  // namespace game
