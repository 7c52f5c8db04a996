/*
 * Decides what a pen slot shows and what a tap on it does. Init picks the state from the catalogue
 * item, the profile's unlocked flag and the current pen; OnClickButton then acts on that state,
 * reading isUnlocked and the visible badges. Both ways of getting a pen write idCurrentPen to the
 * user data before calling OnReloaded, because the list refresh reads it to move the selection
 * marks.
 */
#include "game/ui/pens/pencil_skin.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/ads/ads_utility.h"
#include "game/core/stat_extension.h"
#include "game/core/user_data.h"

namespace game {

namespace {
void SetActive(const tt::Handle<tt::GameObject>& object, bool on) {
    if (tt::GameObject* o = object.Get()) o->SetActive(on);
}
bool Showing(const tt::Handle<tt::GameObject>& object) { return object && object->activeSelf(); }
}  // namespace

// The result points into the profile's own list, so adding an entry may invalidate it; look it up
// again instead of keeping it.
SkinPenData* PencilSkin::FindData(const std::string& id) {
    auto& entries = UserData::Current().skinPenDatas;
    const auto found = std::find_if(entries.begin(), entries.end(), [&id](const SkinPenData& d) { return d.idPen == id; });
    return found == entries.end() ? nullptr : &*found;
}

void PencilSkin::SetMarks(bool on) {
    SetActive(selectedImage, on);
    SetActive(selectedIcon, on);
}

void PencilSkin::SetFree() {
    isUnlocked = true;
    SetMarks(false);
    SetActive(unlockLevel, false);
    SetActive(unlockAds, false);
    SetActive(adsImange, false);
}

// Leaves isUnlocked as Init set it, false, so a tap goes on to the ad.
void PencilSkin::SetAdLocked() {
    if (TextUnlock) TextUnlock->text.clear();
    SetMarks(false);
    SetActive(unlockLevel, false);
    SetActive(unlockAds, true);
    SetActive(adsImange, true);
}

void PencilSkin::Init(const PenSkinItem& item, bool unlocked, bool selected) {
    idPen = item.idPen;
    isSelected = selected;
    isUnlocked = false;
    if (imagePen && sprites && !item.mainPicture.empty()) imagePen->sprite = sprites->Get(item.mainPicture);
    if (button) button->interactable = true;

    // The current pen keeps isUnlocked false and has both lock badges off, so tapping it again
    // does nothing.
    if (selected) {
        SetMarks(true);
        SetActive(unlockLevel, false);
        SetActive(unlockAds, false);
        SetActive(adsImange, false);
        return;
    }
    // With levelCompleteToUnlock at 5, a player on level 5 still sees the level badge and a dead
    // button; from level 6 the slot offers the ad instead.
    if (item.isLockByLevel) {
        // A skin already claimed (from the unlock offer at its milestone) is free, whatever the level.
        if (!unlocked && UserData::Current().level <= item.levelCompleteToUnlock) {
            if (TextUnlock) TextUnlock->text = "Level " + std::to_string(item.levelCompleteToUnlock);
            SetMarks(false);
            SetActive(unlockLevel, true);
            SetActive(unlockAds, false);
            SetActive(adsImange, false);
            if (button) button->interactable = false;
        } else if (!unlocked) {
            SetAdLocked();
        } else {
            SetFree();
        }
        return;
    }
    if ((item.levelCompleteToUnlock == 0 && !item.isLockByAds) || unlocked) {
        SetFree();
    } else if (item.isLockByAds) {
        SetAdLocked();
    }
}

void PencilSkin::OnClickButton() {
    if (isUnlocked) {
        UserData::Current().idCurrentPen = idPen;
        SetMarks(true);
        if (OnReloaded) OnReloaded();
        StatExtension::NotifyEventChoosePen();
        return;
    }
    if (Showing(unlockLevel) || !Showing(unlockAds)) return;
    // The reward can arrive after the slot is gone or set to another item. The copied id keeps it
    // tied to the pen that was tapped, and the profile is updated even without the slot.
    tt::Handle<PencilSkin> self(this);
    const std::string id = idPen;
    AdsUtility::ShowRewarded(
        UNLOCK_PEN_PLACEMENT,
        [self, id] {
            if (SkinPenData* data = FindData(id)) data->isUnlocked = true;
            UserData::Current().idCurrentPen = id;
            if (self) {
                SetActive(self->unlockAds, false);
                if (self->OnReloaded) self->OnReloaded();
            }
            StatExtension::NotifyEventChoosePen();
        },
        nullptr);
}

}  // namespace game
