#pragma once
// One slot of the pen-skin list: free (tap to use), locked until a level, or locked behind a
// rewarded ad; the current skin shows the selection marks.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/user_records.h"
#include "game/drawing/sprite_library.h"
#include "game/ui/gallery/level_gallery_ui_collection.h"

namespace game {

inline constexpr const char* UNLOCK_PEN_PLACEMENT = "rewarded_unlock_skin_pen";

class PencilSkin : public tt::Component {
public:
    bool isSelected = false;
    tt::Handle<tt::UIImage> imagePen;
    tt::Handle<tt::GameObject> unlockLevel, unlockAds;       // the level badge and the ad badge
    tt::Handle<tt::GameObject> selectedImage, selectedIcon;  // selection marks
    tt::Handle<tt::Button> button;
    tt::Handle<tt::GameObject> adsImange;  // the ad icon
    tt::Handle<tt::Text> TextUnlock;
    std::string idPen;
    bool isUnlocked = false;  // free to choose, as decided by the last Init
    std::shared_ptr<SpriteLibrary> sprites;

    std::function<void()> OnReloaded;  // set by the popup: refresh the whole list

    void Init(const PenSkinItem& item, bool unlocked, bool selected);
    void OnClickButton();

    // The profile entry of a skin, or null.
    static SkinPenData* FindData(const std::string& idPen);

private:
    void SetFree();
    void SetAdLocked();
    void SetMarks(bool on);
};

}  // namespace game
