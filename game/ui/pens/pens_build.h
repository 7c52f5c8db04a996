#pragma once
// Builds the pen-skin list and the pen offer on the popup canvas; both start off.
#include <memory>

namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class SkinPopup;
class SpriteLibrary;
class UnlockPenPopup;
struct LevelGalleryUICollection;

SkinPopup& BuildSkinPopup(tt::Scene& scene, tt::Transform& popupCanvas,
                          std::shared_ptr<const LevelGalleryUICollection> collection,
                          std::shared_ptr<SpriteLibrary> sprites);

UnlockPenPopup& BuildUnlockPenPopup(tt::Scene& scene, tt::Transform& popupCanvas,
                                    std::shared_ptr<const LevelGalleryUICollection> collection,
                                    std::shared_ptr<SpriteLibrary> sprites);

}  // namespace game
