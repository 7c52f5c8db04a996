/*
 * Shows one gallery picture as finished, locked or playable, and turns a tap into the matching
 * action. InitGalleryItem chooses the state by switching child objects on and off; OnClickButton
 * later reads the state back from which of them are active, so no separate state field exists.
 * Changing what a state shows therefore also changes what a tap does. A rewarded ad changes the
 * player's entry first and then the frame.
 */
#include "game/ui/gallery/gallery_item_frame.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/ads/ads_utility.h"
#include "game/core/user_data.h"

namespace game {

namespace {
void Show(const tt::Handle<tt::GameObject>& object, bool on) {
    if (tt::GameObject* o = object.Get()) o->SetActive(on);
}
void Show(const tt::Handle<tt::UIImage>& image, bool on) {
    if (tt::UIImage* i = image.Get()) i->gameObject().SetActive(on);
}
bool Showing(const tt::Handle<tt::GameObject>& object) { return object && object->activeSelf(); }
bool Showing(const tt::Handle<tt::UIImage>& image) { return image && image->gameObject().activeSelf(); }
}  // namespace

int GalleryItemFrame::ProgressPercent(int step, int totalStep) {
    // The extra step keeps the divisor at 1 or more and means 100 is reached only past the last
    // step. With totalStep 2 there are 3 parts: step 1 gives (100 + 2) / 3 = 34, step 2 gives 202
    // / 3 = 67, step 3 gives 100. The wide type keeps totalStep + 1 and 100 * done from
    // overflowing.
    const long long steps = std::max(totalStep, 0) + 1LL;
    const long long done = std::clamp<long long>(step, 0, steps);
    return static_cast<int>((100 * done + steps - 1) / steps);  // whole numbers: no rounding slips
}

void GalleryItemFrame::SetPicture(const tt::Handle<tt::UIImage>& image, const std::string& path) {
    if (!image || !sprites || path.empty()) return;
    image->sprite = sprites->Get(path);
}

// Runs again on the same frame whenever the list is refreshed, so panels left from an earlier
// state are switched off as well as new ones on. Completed wins over any lock, and an ad lock wins
// over a level lock.
void GalleryItemFrame::InitGalleryItem(const GalleryItem& item, bool unlocked, bool completed, int step) {
    const int percent = ProgressPercent(step, item.totalStep);
    if (progressText) progressText->text = std::to_string(percent) + "% ";
    if (progressImage) progressImage->fillAmount = static_cast<float>(percent) / 100.0f;
    SetPicture(mainPicture, item.mainPicture);
    SetPicture(completedPicture, item.completedPicture);
    idGallery = item.idGallery;

    if (completed) {
        Show(completedPicture, true);
        Show(progressPanel, false);
        Show(mainPicture, false);
        Show(unlockByAds, false);
        Show(unlockByLevels, false);
        return;
    }
    if (!unlocked) {
        if (item.isLockByAds) {
            Show(unlockByAds, true);
            Show(unlockByLevels, false);
            if (lockByLevelsText) lockByLevelsText->text.clear();
            Show(completedPicture, false);
            Show(progressPanel, false);
            return;
        }
        if (item.levelCompleteToUnlockl != 0) {
            // A level threshold without its lock flag is a content slip: the frame is left as it is.
            if (!item.isLockByLevel) return;
            // A threshold of 10 locks the frame at level 9 and lets level 10 fall through to the
            // playable state below.
            if (UserData::Current().level < item.levelCompleteToUnlockl) {
                Show(mainPicture, true);
                Show(unlockByLevels, true);
                if (lockByLevelsText) lockByLevelsText->text = "Level " + std::to_string(item.levelCompleteToUnlockl);
                Show(completedPicture, false);
                Show(unlockByAds, false);
                Show(progressPanel, false);
                return;
            }
        }
    }
    Show(progressPanel, true);
    Show(mainPicture, true);
    Show(completedPicture, false);
    Show(unlockByAds, false);
    Show(unlockByLevels, false);
}

void GalleryItemFrame::OnClickButton() {
    // The finished picture is tested first, then the level lock, which ignores the tap, then the
    // ad lock. Whatever is left counts as playable.
    if (Showing(completedPicture)) {
        if (OnAlreadyDone) OnAlreadyDone(idGallery);
        return;
    }
    if (Showing(unlockByLevels)) return;
    if (Showing(unlockByAds)) {
        // The reward arrives later, when the frame may no longer exist. The copied id still finds
        // the entry to unlock; the handle guards the frame's own update.
        tt::Handle<GalleryItemFrame> self(this);
        const std::string id = idGallery;
        AdsUtility::ShowRewarded(
            UNLOCK_PLACEMENT,
            [self, id] {
                for (GalleryData& data : UserData::Current().galleryDatas)
                    if (data.id == id) {
                        // True means unlocked: the popup passes this flag as `unlocked`, and
                        // InitGalleryItem then skips both lock checks.
                        data.isLock = true;
                        break;
                    }
                if (!self) return;
                // Playable now; the player taps again to start it.
                Show(self->unlockByAds, false);
                Show(self->progressPanel, true);
                Show(self->mainPicture, true);
            },
            nullptr);
        return;
    }
    if (OnChoosenGallery) OnChoosenGallery(idGallery);
}

}  // namespace game
