/*
 * Fills the pen slots from the item list and the profile, and opens and closes the list. Show
 * refreshes the slots before sliding in, and a slot's OnReloaded leads back to InitSkinPopup, so a
 * change made through one slot updates the others too, including the marks of the skin used
 * before. The lock state and the current pen are read from the profile on each refresh.
 */
#include "game/ui/pens/skin_popup.h"

#include "engine/core/game_object.h"
#include "game/analytics/app_event_tracker.h"
#include "game/core/events.h"
#include "game/core/user_data.h"
#include "game/ui/widgets/popup_tweens.h"

namespace game {

namespace {
int Level() { return UserData::Current().level; }
}  // namespace

void SkinPopup::OnEnable() {
    if (initialized_) return;
    initialized_ = true;
    // The tester's switch (unlockSkinIndex) opens the first half of the skins.
    auto& entries = UserData::Current().skinPenDatas;
    if (UserData::Current().unlockSkinIndex > 0) {
        // Integer division rounds down: with 7 entries, 7 / 2 = 3 opens indices 0, 1 and 2.
        for (std::size_t i = 0; i < entries.size() / 2; ++i) entries[i].isUnlocked = true;
    }
    tt::Handle<SkinPopup> self(this);
    for (const auto& pencil : pencils)
        if (pencil) pencil->OnReloaded = [self] { if (self) self->InitSkinPopup(); };
    if (settingButton) settingButton->onClick.SetListener([self] { if (self) self->OpenSetting(); });
}

void SkinPopup::OpenSetting() { Post(Setting{}); }

void SkinPopup::InitSkinPopup() {
    if (!levelGalleryUICollection) return;
    const auto& items = levelGalleryUICollection->penSkinItems;
    UserData& user = UserData::Current();
    // Adds the entries new skins lack, so the lookup in the slot loop cannot return null.
    for (const PenSkinItem& item : items)
        if (!PencilSkin::FindData(item.idPen)) user.skinPenDatas.push_back({.idPen = item.idPen});
    // Slots and items go in pairs; a slot without an item is not shown.
    for (std::size_t i = 0; i < pencils.size(); ++i) {
        PencilSkin* slot = pencils[i].Get();
        if (!slot) continue;
        slot->gameObject().SetActive(i < items.size());
        if (i >= items.size()) continue;
        const SkinPenData* data = PencilSkin::FindData(items[i].idPen);
        slot->Init(items[i], data->isUnlocked, user.idCurrentPen == items[i].idPen);
    }
}

void SkinPopup::Show() {
    AppEventTracker::PushEvent_ClickButton(Level(), "gameplay", "pen_skin");
    gameObject().SetActive(true);
    InitSkinPopup();
    SlideIn();
}

bool SkinPopup::Close() {
    AppEventTracker::PushEvent_ClickButton(Level(), "pen_skin", "close");
    // The click is reported even when the close is refused; once accepted, clearing canClose stops
    // a second tap from restarting the fade.
    if (!canClose) return false;
    canClose = false;
    fade_.Kill();
    FadeOutAndHide(gameObject(), canvasGroup.Get(), FADE_SECONDS, fade_);
    return true;
}

}  // namespace game
