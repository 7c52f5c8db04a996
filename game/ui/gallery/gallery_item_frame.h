#pragma once
// One frame of the gallery popup: the picture with its progress, or a lock (an ad to watch, a level
// to reach), or the finished picture. Taps go back to the popup through the three callbacks.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/drawing/sprite_library.h"
#include "game/ui/gallery/level_gallery_ui_collection.h"

namespace game {

class GalleryItemFrame : public tt::Component {
public:
    static constexpr const char* UNLOCK_PLACEMENT = "unlock_rewarded_gallery";

    tt::Handle<tt::UIImage> mainPicture, completedPicture;
    tt::Handle<tt::GameObject> unlockByLevels, unlockByAds, progressPanel;
    tt::Handle<tt::Text> lockByLevelsText, progressText;
    tt::Handle<tt::UIImage> progressImage;  // filled horizontally to the progress
    std::string idGallery;
    std::shared_ptr<SpriteLibrary> sprites;  // resolves the item's pictures; none: pictures stay as built

    std::function<void(const std::string&)> OnChoosenGallery;
    std::function<void()> OnReloadGallery;
    std::function<void(const std::string&)> OnAlreadyDone;

    // `unlocked`: the lock conditions no longer apply (the entry's isLock).
    void InitGalleryItem(const GalleryItem& item, bool unlocked, bool completed, int step);
    void OnClickButton();

    // The whole per cent at or above 100 × step / (totalStep + 1), the fraction clamped to 0–1.
    static int ProgressPercent(int step, int totalStep);

private:
    void SetPicture(const tt::Handle<tt::UIImage>& image, const std::string& path);
};

}  // namespace game
