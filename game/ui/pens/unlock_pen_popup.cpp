/*
 * Offers the pen skin that belongs to the player's level and lets them win it by watching an ad.
 * InitUnlockPenPopup is the way in: it reads the level from UserData, picks the skin into
 * penSkinItem, fades in, sets the buttons and starts the fill, progress and count animations from
 * one shared value. GetPenByReward starts the ad, and its reward callback writes the unlock into
 * the profile. Close is refused until canClose is set, which normally happens when the fade
 * started by FadeIn completes.
 */
#include "game/ui/pens/unlock_pen_popup.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/ads_utility.h"
#include "game/core/stat_extension.h"
#include "game/core/user_data.h"
#include "game/ui/pens/pencil_skin.h"
#include "game/ui/widgets/popup_tweens.h"

namespace game {

namespace {
constexpr float BUTTON_SHAKE_SECONDS = 1.5f;
constexpr float BUTTON_SHAKE_STRENGTH = 0.2f;
constexpr int BUTTON_SHAKE_VIBRATO = 4;
constexpr float NOTI_FADE = 0.5f;
constexpr float TABLET_SCALE_FROM = 0.3f, TABLET_SCALE_TO = 0.55f, TABLET_PEN_Y = 100.0f;
constexpr float PHONE_SCALE_FROM = 0.4f, PHONE_SCALE_TO = 0.6f;

void SetActive(const tt::Handle<tt::Button>& button, bool on) {
    if (tt::Button* b = button.Get()) b->gameObject().SetActive(on);
}
void Shake(const tt::Handle<tt::Button>& button) {
    if (tt::Button* b = button.Get())
        tt::Tween::ShakeScale(b->transform(), BUTTON_SHAKE_SECONDS, BUTTON_SHAKE_STRENGTH, BUTTON_SHAKE_VIBRATO, 90.0f,
                              true);
}
}  // namespace

// Integer division rounds the level up to a multiple of ten: 61 gives 70 / 10 * 10 = 70, and 70
// gives 79 / 10 * 10 = 70 as well. The result points into `items`, so it must not outlive that
// vector's contents.
const PenSkinItem* UnlockPenPopup::MilestonePen(const std::vector<PenSkinItem>& items, int level) {
    if (level < 1 || level > LAST_MILESTONE_LEVEL) return nullptr;
    const int milestone = (level + 9) / 10 * 10;
    for (const PenSkinItem& item : items)
        if (item.levelCompleteToUnlock == milestone) return &item;
    return nullptr;
}

// At a milestone the remainder is 0 although the pen must be whole there, so it counts as 10:
// level 67 gives 7, level 70 gives 10.
int UnlockPenPopup::RevealTenths(int level) {
    const int r = level % 10;
    return r == 0 ? 10 : r;
}

bool UnlockPenPopup::IsTablet() {
    const float dpi = tt::Screen::dpi();
    // A screen that reports no dpi counts as a phone, which also avoids a division by zero below.
    if (dpi <= 0.0f) return false;
    const float w = static_cast<float>(tt::Screen::width()), h = static_cast<float>(tt::Screen::height());
    // 1200 x 1920 pixels at 240 dpi have a diagonal of about 2264 pixels, or 9.4 inches: a tablet.
    // 1080 x 1920 at 440 dpi come to about 5 inches: a phone.
    return std::sqrt(w * w + h * h) / dpi > TABLET_DIAGONAL_INCHES;
}

bool UnlockPenPopup::CanClaim() const {
    if (!penSkinItem) return false;
    const SkinPenData* data = PencilSkin::FindData(penSkinItem->idPen);
    return !data || !data->isUnlocked;  // a missing entry is created (locked) before the claim
}

void UnlockPenPopup::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<tt::CanvasGroup>();
}

void UnlockPenPopup::FadeIn() {
    gameObject().SetActive(true);
    canClose = false;
    fade_.Kill();
    tt::Handle<UnlockPenPopup> self(this);
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        // The callback holds a handle instead of `this`, so a fade that ends after the popup is
        // gone does nothing.
        fade_ = tt::Fade(*group, 1.0f, FADE_SECONDS).OnComplete([self] { if (self) self->canClose = true; });
    } else {
        // Without a canvas group there is no fade whose end could allow closing, so it is allowed
        // at once.
        canClose = true;
    }
}

void UnlockPenPopup::SetButtons(bool claimable) {
    SetActive(buttonGet, claimable);
    SetActive(buttonLoseIt, claimable);
    SetActive(buttonNext, !claimable);
    if (claimable) Shake(buttonGet);
    Shake(buttonNext);
}

void UnlockPenPopup::InitUnlockPenPopup() {
    const int level = UserData::Current().level;
    if (tt::CanvasGroup* noti = notiPanel.Get()) noti->gameObject().SetActive(false);
    // The pick is copied, so the offer no longer depends on the collection's list. Levels outside
    // 1 to 90 skip this block and keep the earlier pick.
    if (level >= 1 && level <= LAST_MILESTONE_LEVEL) {
        const PenSkinItem* pick =
            levelGalleryUICollection ? MilestonePen(levelGalleryUICollection->penSkinItems, level) : nullptr;
        penSkinItem = pick ? std::optional<PenSkinItem>(*pick) : std::nullopt;
    }
    FadeIn();
    if (level > LAST_OFFER_LEVEL) return;

    // Only a pen that is really there and still locked can be claimed.
    const bool milestone = level % 10 == 0;
    SetButtons(milestone && CanClaim());
    // Level 0 also has remainder 0, so the test for more than 9 keeps the confetti from playing
    // there.
    if (milestone && level > 9 && confettiVFX) confettiVFX->Play();

    const bool tablet = IsTablet();
    for (const auto& image : {penImange, penBackgroundImange}) {
        tt::UIImage* pen = image.Get();
        if (!pen) continue;
        tt::Transform& t = pen->transform();
        // A growth tween left from an earlier opening would fight the new one over the scale.
        tt::Tween::Kill(t);
        t.SetLocalScale(glm::vec3(tablet ? TABLET_SCALE_FROM : PHONE_SCALE_FROM));
        tt::Tween::Scale(t, tablet ? TABLET_SCALE_TO : PHONE_SCALE_TO, GROW_SECONDS).SetEase(tt::Ease::OutQuad);
        if (tablet) {
            glm::vec3 p = t.localPosition();
            p.y = TABLET_PEN_Y;
            t.SetLocalPosition(p);
        }
        if (penSkinItem && sprites && !penSkinItem->fullImagePen.empty()) {
            pen->sprite = sprites->Get(penSkinItem->fullImagePen);
            if (pen->sprite) pen->SetNativeSize();
        }
    }
    if (!penSkinItem) return;

    const int tenths = RevealTenths(level);
    // One value drives all three animations: at level 67 tenths is 7, so pen and bar fill to 0.7
    // and the count runs to 70.
    const float shown = static_cast<float>(tenths) / 10.0f;
    reveal_.Kill();
    if (tt::UIImage* pen = penImange.Get()) {
        pen->fillAmount = 0.0f;
        tt::Handle<tt::UIImage> image(pen);
        reveal_ = tt::Tween::Float(0.0f, shown, REVEAL_SECONDS, [image](float v) { if (image) image->fillAmount = v; })
                      .SetEase(tt::Ease::InOutSine)
                      .SetTarget(*pen);
    }
    if (popSFX) popSFX->Play();
    progress_.Kill();
    if (tt::UIImage* bar = progressImange.Get()) {
        bar->fillAmount = 0.0f;
        tt::Handle<tt::UIImage> image(bar);
        progress_ = tt::Tween::Float(0.0f, shown, REVEAL_SECONDS, [image](float v) { if (image) image->fillAmount = v; })
                        .SetTarget(*bar);
    }
    currentNumber = 0;
    // Two counters running at once would both raise currentNumber, so the old one is stopped
    // first.
    if (count_.IsRunning()) StopRoutine(count_);
    count_ = StartRoutine(CountUp(tenths * 10));
}

tt::Routine UnlockPenPopup::CountUp(int target) {
    // For a target of 70 the pause is 0.1 / 70, about 0.0014 seconds. That is shorter than a usual
    // frame, so in practice the count moves about one step per frame.
    const float pause = COUNT_SECONDS / static_cast<float>(target);
    while (true) {
        if (numberText) numberText->text = std::to_string(currentNumber) + "%";
        if (currentNumber >= target) co_return;
        co_await tt::WaitForSeconds(pause);  // at least one frame
        ++currentNumber;
    }
}

void UnlockPenPopup::GetPenByReward() {
    if (!CanClaim()) return;
    UserData& user = UserData::Current();
    // An empty profile list gets a locked entry for each pen of the collection, so that the lookup
    // by id in the callback has something to unlock.
    if (user.skinPenDatas.empty() && levelGalleryUICollection) {
        for (const PenSkinItem& item : levelGalleryUICollection->penSkinItems)
            user.skinPenDatas.push_back({.idPen = item.idPen});
    }
    tt::Handle<UnlockPenPopup> self(this);
    const std::string id = penSkinItem->idPen;
    AdsUtility::ShowRewarded(
        UNLOCK_PEN_PLACEMENT,
        [self, id] {
            // The profile is changed before the check on self, so the earned pen is kept even if
            // the popup is gone by now.
            SkinPenData* data = PencilSkin::FindData(id);
            const bool changed = data && !data->isUnlocked;
            if (changed) {
                data->isUnlocked = true;
                UserData::Current().idCurrentPen = id;
            }
            if (!self) return;
            SetActive(self->buttonGet, false);
            SetActive(self->buttonLoseIt, false);
            SetActive(self->buttonNext, true);
            // The "new pen" panel only for a pen that was really won just now.
            if (tt::CanvasGroup* noti = self->notiPanel.Get(); noti && changed) {
                noti->gameObject().SetActive(true);
                noti->alpha = 0.0f;
                self->notiFade_ = tt::Fade(*noti, 1.0f, NOTI_FADE);
            }
        },
        nullptr);
}

bool UnlockPenPopup::Close() {
    if (!canClose) return false;
    // Cleared first, so a second tap during the fade-out returns false and the notification is not
    // raised twice.
    canClose = false;
    fade_.Kill();
    FadeOutAndHide(gameObject(), canvasGroup.Get(), FADE_SECONDS, fade_);
    StatExtension::NotifyEventCloseUnlockPen();
    return true;
}

}  // namespace game
