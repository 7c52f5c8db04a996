#pragma once
// Builds the gallery popup (one frame per gallery item, in a scrolling grid, and the panel for
// finished pictures) on the popup canvas, and the gallery top bar on the HUD canvas. Both start off.
#include <memory>

namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class GalleryPopup;
class SpriteLibrary;
struct LevelGalleryUICollection;

GalleryPopup& BuildGalleryPopup(tt::Scene& scene, tt::Transform& popupCanvas, tt::Transform& hudCanvas,
                                std::shared_ptr<const LevelGalleryUICollection> collection,
                                std::shared_ptr<SpriteLibrary> sprites);

}  // namespace game
