/*
 * Runs the picture list: fills its entries with line art and saved colouring, and turns a press
 * into a LoadLevelColoring event once the ad step calls back. Entries are addressed by 0-based
 * position, while events and saved data use 1-based level numbers. A press sets opening_, which
 * blocks further presses until the rewarded ad ends without a reward, the player returns from
 * colouring or the page is shown or enabled again. closing_ does the same during the hide
 * animation, and also tells a late animation callback whether hiding is still wanted.
 */
#include "game/coloring/menus/coloring_panel.h"

#include "game/ads/ads_utility.h"
#include "game/coloring/flow/data_controller.h"
#include "game/coloring/menus/ui_sprites.h"
#include "game/core/events.h"

namespace game {
namespace {

constexpr int LINE_ART_SIDE = 256;

}  // namespace

void ItemColoringLevel::SetUpLocked(bool isLocked) {
    if (unlockBy == UnlockType::None) {
        if (adRewardedLock) adRewardedLock->SetActive(false);
        return;
    }
    if (adRewardedLock) adRewardedLock->SetActive(isLocked);
    // Drops the ad requirement, so a later SetUpLocked(true) takes the None branch and keeps the
    // lock hidden.
    if (!isLocked) unlockBy = UnlockType::None;
}

void ItemColoringLevel::SetStrokeImg(std::shared_ptr<tt::Sprite> sprite) {
    if (strokeImg) strokeImg->sprite = std::move(sprite);
}

void ItemColoringLevel::SetColorImg(std::shared_ptr<tt::Sprite> sprite) {
    if (!colorImg) return;
    // Tests the sprite before the next line moves it away; without a saved picture the layer stays
    // off.
    colorImg->gameObject().SetActive(sprite != nullptr);
    colorImg->sprite = std::move(sprite);
}

int ItemColoringLevel::GetLevelNum() const {
    // Relies on the entries being their parent's only children, in level order.
    return static_cast<int>(transform().GetSiblingIndex()) + 1;
}

void ColoringPanel::Start() {
    for (std::size_t i = 0; i < vehicleItemColoringLevels.size(); ++i) {
        ItemColoringLevel* item = vehicleItemColoringLevels[i].Get();
        if (!item) continue;
        item->SetUpLocked(false);
        if (item->button)
            item->button->onClick.AddListener([this, i] { OnLevelMenuItemClick(static_cast<int>(i)); });
    }
    // For the page's whole life: it may be hidden by the menu around it without being switched off.
    subscriptions_ = {
        On<UpdateLevelThumnail>([this](const UpdateLevelThumnail&) {
            // A thumbnail for level 5 goes to the entry at position 4.
            const GameData& data = DataController::Instance()->gameData;
            SetLevelThumbnail(
                data.Category(), data.CurrentLevel() - 1,
                DataController::Instance()->GetLevelSavedThumbnail(data.Category(), data.CurrentLevel()));
        }),
        On<BackToMenuFromColoring>([this](const BackToMenuFromColoring&) { opening_ = false; }),
    };
    SetUpLevelThumbnail();
    StartRoutine(LoadLineArt());
}

void ColoringPanel::OnEnable() {
    opening_ = false;
    closing_ = false;
    SetUpLevelThumbnail();
}

void ColoringPanel::OnDestroy() {
    // The handlers capture this, so they must not outlive the panel.
    for (CallbackId id : subscriptions_) EventController::Instance().OnNotify.Remove(id);
    subscriptions_.clear();
}

tt::Routine ColoringPanel::LoadLineArt() {
    // One picture a frame, so that the menu stays smooth while the list fills.
    for (std::size_t i = 0; i < vehicleItemColoringLevels.size(); ++i) {
        if (ItemColoringLevel* item = vehicleItemColoringLevels[i].Get())
            item->SetStrokeImg(LineArtThumbnail(categoryTypes, static_cast<int>(i) + 1, LINE_ART_SIDE));
        co_await tt::NextFrame();
        // Reapplies saved thumbnails after positions 3, 7, 11 and so on, to pick up any that
        // arrived while the art was loading.
        if (i % 4 == 3) SetUpLevelThumbnail();
    }
    SetUpLevelThumbnail();
}

void ColoringPanel::Show() {
    closing_ = false;
    opening_ = false;
    gameObject().SetActive(true);
    if (animUI) animUI->PlayShow();
}

void ColoringPanel::Hide() {
    closing_ = true;
    if (!animUI) {
        gameObject().SetActive(false);
        return;
    }
    tt::Handle<ColoringPanel> self(this);
    animUI->PlayClose([self] {
        // Show may have cleared closing_ during the animation; the page then stays on. The handle
        // covers a panel destroyed meanwhile.
        if (self && self->closing_) self->gameObject().SetActive(false);
    });
}

void ColoringPanel::SetLevelThumbnail(CategoryTypes, int levelIndex, std::shared_ptr<tt::Sprite> sprite) {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(vehicleItemColoringLevels.size())) return;
    if (ItemColoringLevel* item = vehicleItemColoringLevels[levelIndex].Get())
        item->SetColorImg(std::move(sprite));
}

void ColoringPanel::SetUpLevelThumbnail() {
    if (!DataController::IsInstanceExisting()) return;
    for (const auto& [key, thumbnail] : DataController::Instance()->levelThumbnails)
        SetLevelThumbnail(thumbnail.category, thumbnail.level - 1, thumbnail.savedColorSprite);
}

void ColoringPanel::OnLevelMenuItemClick(int index) {
    if (opening_ || closing_ || index < 0 || index >= static_cast<int>(vehicleItemColoringLevels.size()))
        return;
    ItemColoringLevel* item = vehicleItemColoringLevels[index].Get();
    if (!item) return;
    opening_ = true;
    tt::Handle<ColoringPanel> self(this);
    if (item->unlockBy == UnlockType::AdsRewarded) {
        // Ad callbacks can come after the entry or the page is gone, hence handles instead of raw
        // pointers.
        tt::Handle<ItemColoringLevel> entry(item);
        AdsUtility::ShowRewarded(
            "unlock_level_coloring_free",
            [self, entry, index] {
                if (entry) entry->SetUpLocked(false);
                if (self) self->Open(index);
            },
            [self] {
                if (self) self->opening_ = false;
            });
        return;
    }
    AdsUtility::ShowInterstitial("load_level_coloring_free", [self, index] {
        if (self) self->Open(index);
    });
}

void ColoringPanel::Open(int index) {
    // Position 0 opens level 1.
    Post(LoadLevelColoring{index + 1, categoryTypes});
}

}  // namespace game
