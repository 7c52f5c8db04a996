// The main menu's coloring page: one entry per picture, its line art over its saved snapshot.
// A tapped entry opens its picture behind the interstitial "load_level_coloring_free" (or, while
// locked, a rewarded ad); entries ignore taps while the page is closing or a picture is opening.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/category_types.h"
#include "game/core/multicast_action.h"
#include "game/ui/widgets/panel_animator.h"

namespace game {

enum class UnlockType { None = 0, AdsRewarded = 1 };

class ItemColoringLevel : public tt::Component {
public:
    UnlockType unlockBy = UnlockType::None;
    tt::Handle<tt::UIImage> strokeImg;
    tt::Handle<tt::UIImage> colorImg;
    tt::Handle<tt::Button> button;
    tt::Handle<tt::GameObject> adRewardedLock;

    void SetUpLocked(bool isLocked);
    void SetStrokeImg(std::shared_ptr<tt::Sprite> sprite);
    void SetColorImg(std::shared_ptr<tt::Sprite> sprite);
    int GetLevelNum() const;
};

class ColoringPanel : public tt::Component {
public:
    tt::Handle<AnimationUIPanel> animUI;
    std::vector<tt::Handle<ItemColoringLevel>> vehicleItemColoringLevels;  // entry i is level i + 1
    CategoryTypes categoryTypes = CategoryTypes::Vehicle;

    void Show();
    void Hide();
    // Puts `sprite` into entry `levelIndex`'s snapshot image; an index without an entry is ignored.
    void SetLevelThumbnail(CategoryTypes category, int levelIndex, std::shared_ptr<tt::Sprite> sprite);
    void SetUpLevelThumbnail();
    void OnLevelMenuItemClick(int index);
    bool IsOpening() const { return opening_; }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    tt::Routine LoadLineArt();
    void Open(int index);

    bool opening_ = false;  // a picture is on its way: further taps are ignored
    bool closing_ = false;
    std::vector<CallbackId> subscriptions_;
};

}  // namespace game
