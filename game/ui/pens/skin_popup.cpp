#include "game/ui/pens/skin_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "game/analytics/app_event_tracker.h"
#include "game/core/events.h"
#include "game/core/user_data.h"

namespace game {

namespace {
int Level() { return UserData::Current().level; }
}  // namespace

void SkinPopup::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<tt::CanvasGroup>();
    if (tt::RectTransform* rect = rectTransform.Get()) shownPosition = rect->anchoredPosition;
    hiddenPosition = shownPosition + glm::vec2(0.0f, HIDDEN_OFFSET_Y);
}

void SkinPopup::OnEnable() {
    if (initialized_) return;
    initialized_ = true;
    // The tester's switch (unlockSkinIndex) opens the first half of the skins.
    auto& entries = UserData::Current().skinPenDatas;
    if (UserData::Current().unlockSkinIndex > 0) {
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
    canClose = false;
    fade_.Kill();
    slide_.Kill();
    penSetFade_.Kill();
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        fade_ = tt::Fade(*group, 1.0f, FADE_SECONDS);
    }
    tt::Handle<SkinPopup> self(this);
    if (tt::RectTransform* rect = rectTransform.Get()) {
        rect->anchoredPosition = hiddenPosition;
        slide_ = tt::AnchorPosTo(*rect, shownPosition, SLIDE_SECONDS)
                     .SetDelay(SLIDE_DELAY)
                     .SetEase(tt::Ease::OutQuad)
                     .OnComplete([self] { if (self) self->canClose = true; });
    } else {
        canClose = true;
    }
    if (tt::CanvasGroup* penSet = penSetCanvasGroup.Get()) {
        penSet->alpha = 0.0f;
        penSetFade_ = tt::Fade(*penSet, 1.0f, SLIDE_SECONDS).SetDelay(SLIDE_DELAY);
    }
}

bool SkinPopup::Close() {
    AppEventTracker::PushEvent_ClickButton(Level(), "pen_skin", "close");
    if (!canClose) return false;
    canClose = false;
    fade_.Kill();
    tt::Handle<tt::GameObject> object(&gameObject());
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        fade_ = tt::Fade(*group, 0.0f, FADE_SECONDS).OnComplete([object] { if (object) object->SetActive(false); });
    } else {
        gameObject().SetActive(false);
    }
    return true;
}

}  // namespace game
