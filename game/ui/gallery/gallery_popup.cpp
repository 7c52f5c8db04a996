/*
 * Keeps the gallery list, the profile's progress and the picture being drawn in step. Show
 * refreshes the frames from the profile entries and slides the list in; a chosen frame calls back
 * into ChooseGallery, which hides the list and posts the picture with its stored step.
 * BackToGalleryMenu writes the reached step into that entry before the list returns, so the next
 * choice resumes there. isDrawGallery spans this round trip and tells Close whether the drawing
 * level may have to come back, while idGalleryLevel carries the picture between choosing,
 * returning and replaying.
 */
#include "game/ui/gallery/gallery_popup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "game/analytics/app_event_tracker.h"
#include "game/core/events.h"
#include "game/core/stat_extension.h"
#include "game/core/user_data.h"
#include "game/ui/widgets/popup_tweens.h"

namespace game {

namespace {
constexpr float DONE_FADE_IN = 0.5f;
// The card's growth ends at 0.2 + 0.3 = 0.5 s, together with the panel's fade in, and only then
// does the panel accept Replay or closing.
constexpr float DONE_SCALE_DELAY = 0.2f;
constexpr float DONE_SCALE_SECONDS = 0.3f;
constexpr float DONE_SCALE = 1.3f;
constexpr float DONE_SHAKE_SECONDS = 1.3f;
constexpr float DONE_SHAKE_STRENGTH = 0.3f;
constexpr float DONE_FADE_OUT = 0.25f;
constexpr float REPLAY_FADE_OUT = 0.2f;

int Level() { return UserData::Current().level; }

void SetActive(const tt::Handle<tt::GameObject>& object, bool on) {
    if (tt::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

// The pointer leads into the profile's own list, so writes through it change the profile. Fetch it
// again after InitGalleryPopup, which can append entries and so move them.
GalleryData* GalleryPopup::FindData(const std::string& id) {
    auto& entries = UserData::Current().galleryDatas;
    const auto found = std::find_if(entries.begin(), entries.end(), [&id](const GalleryData& d) { return d.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

void GalleryPopup::Awake() {
    SlideUpPopup::Awake();
    if (!canvasUIGallery) canvasUIGallery = canvasGroup;
}

void GalleryPopup::OnEnable() {
    if (initialized_) return;
    initialized_ = true;
    idGalleryLevel.clear();
    // The frame callbacks test this handle first, so one that fires after the popup is destroyed
    // does nothing.
    tt::Handle<GalleryPopup> self(this);
    for (const auto& frame : galleryItemFrames) {
        if (!frame) continue;
        frame->OnChoosenGallery = [self](const std::string& id) { if (self) self->ChooseGallery(id); };
        frame->OnReloadGallery = [self] { if (self) self->InitGalleryPopup(); };
        frame->OnAlreadyDone = [self](const std::string& id) { if (self) self->ShowAlreadyDone(id); };
    }
    if (settingButton) settingButton->onClick.SetListener([] { Post(Setting{}); });
}

void GalleryPopup::InitGalleryPopup() {
    if (!levelGalleryUICollection) return;
    const auto& items = levelGalleryUICollection->galleryItems;
    auto& entries = UserData::Current().galleryDatas;
    // Gives each picture new to the profile an entry, so the lookup in the frame loop below cannot
    // return null.
    for (const GalleryItem& item : items) {
        if (!FindData(item.idGallery)) entries.push_back({.id = item.idGallery});
    }
    // Frames and items go in pairs; a frame without an item is not shown.
    for (std::size_t i = 0; i < galleryItemFrames.size(); ++i) {
        GalleryItemFrame* frame = galleryItemFrames[i].Get();
        if (!frame) continue;
        frame->gameObject().SetActive(i < items.size());
        if (i >= items.size()) continue;
        const GalleryData* data = FindData(items[i].idGallery);
        // isLock is passed as the frame's unlocked argument: true means the lock conditions no
        // longer apply.
        frame->InitGalleryItem(items[i], data->isLock, data->isCompleted, data->stepLevel);
    }
}

void GalleryPopup::Show() {
    AppEventTracker::PushEvent_ClickButton(Level(), "gameplay", "gallery");
    gameObject().SetActive(true);
    InitGalleryPopup();
    SlideIn();
}

bool GalleryPopup::Close() {
    AppEventTracker::PushEvent_ClickButton(Level(), "gallery", "close");
    // A refused close leaves isDrawGallery untouched for the next try, though the click has
    // already been reported.
    if (!canClose) return false;
    if (isDrawGallery) {
        isDrawGallery = false;
        SetActive(galleryTopBar, false);
        // A finished picture's done button has already brought the drawing level back.
        if (!StatExtension::isDoneGallery && OnReloadNomalLevel) OnReloadNomalLevel();
    }
    // From here a second tap is refused, so it cannot restart the fade.
    canClose = false;
    fade_.Kill();
    tt::Handle<GalleryPopup> self(this);
    auto hidden = [self] {
        if (!self) return;
        self->gameObject().SetActive(false);
        SetActive(self->canvasUIMain, true);
    };
    if (tt::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 1.0f;
        fade_ = tt::Fade(*group, 0.0f, FADE_SECONDS).OnComplete(hidden);
    } else {
        hidden();
    }
    return true;
}

// The load is posted at once, without waiting for the screen to hide. A picture without an entry
// starts at step 0.
void GalleryPopup::ChooseGallery(const std::string& id) {
    isDrawGallery = true;
    SetActive(canvasUIMain, false);
    tt::Handle<GalleryPopup> self(this);
    auto hideScreen = [self] {
        if (!self) return;
        if (tt::CanvasGroup* screen = self->canvasUIGallery.Get()) screen->gameObject().SetActive(false);
        SetActive(self->galleryTopBar, true);
        if (self->onHiddenForPicture) self->onHiddenForPicture();
    };
    chooseFade_.Kill();
    if (tt::CanvasGroup* screen = canvasUIGallery.Get()) {
        // The fade ends at full alpha, so the screen is opaque when it is switched on again;
        // hiding waits for that end.
        chooseFade_ = tt::Fade(*screen, 1.0f, FADE_SECONDS).OnComplete(hideScreen);
    } else {
        hideScreen();
    }
    const GalleryData* data = FindData(id);
    idGalleryLevel = id;
    Post(LoadLevelGallery{id, data ? data->stepLevel : 0});
}

// isDrawGallery stays set, so closing the list afterwards still brings the drawing level back
// unless the picture was finished.
void GalleryPopup::BackToGalleryMenu() {
    if (!canClose) return;
    SetActive(galleryTopBar, false);
    SetActive(canvasUIMain, false);
    if (GalleryData* data = FindData(idGalleryLevel)) data->stepLevel = StatExtension::stepGallery;
    if (tt::CanvasGroup* screen = canvasUIGallery.Get()) screen->gameObject().SetActive(true);
    if (onReopen) {
        onReopen();  // the screen manager shows it (and refreshes the list) on top of its stack
    } else {
        Show();
    }
}

void GalleryPopup::OnPictureFailed() {
    // The drawing level is already back, so clearing the flag keeps a later Close from reloading
    // it.
    isDrawGallery = false;
    SetActive(galleryTopBar, false);
    if (tt::CanvasGroup* screen = canvasUIGallery.Get()) screen->gameObject().SetActive(true);
    if (onReopen) {
        onReopen();
    } else {
        Show();
    }
}

void GalleryPopup::ShowAlreadyDone(const std::string& id) {
    tt::CanvasGroup* panel = panelAlreadyDone.Get();
    if (!panel) return;
    panel->gameObject().SetActive(true);
    idGalleryLevel = id;
    canCloseDone = false;
    // A closing fade still running would otherwise switch off the panel that has just been
    // reopened.
    doneFade_.Kill();
    panel->alpha = 0.0f;
    doneFade_ = tt::Fade(*panel, 1.0f, DONE_FADE_IN);
    for (const auto& frame : galleryItemFrames) {
        if (frame && frame->idGallery == id) {
            if (imageAlreadyDone && frame->completedPicture) imageAlreadyDone->sprite = frame->completedPicture->sprite;
            break;
        }
    }
    tt::Handle<GalleryPopup> self(this);
    doneScale_.Kill();
    if (tt::GameObject* card = alreadyDoneObj.Get()) {
        // The previous opening left the card at 1.3, so without this reset it would have nothing
        // to grow from.
        card->transform().SetLocalScale(glm::vec3(1.0f));
        doneScale_ = tt::Tween::Scale(card->transform(), DONE_SCALE, DONE_SCALE_SECONDS)
                         .SetDelay(DONE_SCALE_DELAY)
                         .SetEase(tt::Ease::OutQuad)
                         .OnComplete([self] { if (self) self->canCloseDone = true; });
    } else {
        canCloseDone = true;
    }
    doneShake_.Kill(true);
    if (tt::Button* button = buttonDone.Get())
        doneShake_ = tt::Tween::ShakeScale(button->transform(), DONE_SHAKE_SECONDS, DONE_SHAKE_STRENGTH, 10, 90.0f, true);
}

void GalleryPopup::HidePanelDone() {
    SetActive(galleryTopBar, false);
    if (tt::CanvasGroup* panel = panelAlreadyDone.Get()) panel->gameObject().SetActive(false);
}

void GalleryPopup::CloseDone() {
    if (!canCloseDone) return;
    // Cleared before the fade starts, so a second tap, or Replay during the fade, is ignored.
    canCloseDone = false;
    tt::Handle<GalleryPopup> self(this);
    doneFade_.Kill();
    if (tt::CanvasGroup* panel = panelAlreadyDone.Get()) {
        panel->alpha = 1.0f;
        doneFade_ = tt::Fade(*panel, 0.0f, DONE_FADE_OUT).OnComplete([self] { if (self) self->HidePanelDone(); });
    } else {
        HidePanelDone();
    }
}

void GalleryPopup::Replay() {
    if (!canCloseDone) return;
    // The reset has to come before ChooseGallery, which reads stepLevel: a picture that stood at
    // step 8 is then posted with step 0.
    if (GalleryData* data = FindData(idGalleryLevel)) {
        data->isCompleted = false;
        // True keeps the picture open, so a replay does not ask for its level or ad again.
        data->isLock = true;
        data->stepLevel = 0;
    }
    InitGalleryPopup();
    canCloseDone = false;
    ChooseGallery(idGalleryLevel);
    tt::Handle<GalleryPopup> self(this);
    doneFade_.Kill();
    if (tt::CanvasGroup* panel = panelAlreadyDone.Get()) {
        panel->alpha = 1.0f;
        doneFade_ = tt::Fade(*panel, 0.0f, REPLAY_FADE_OUT).OnComplete([self] { if (self) self->HidePanelDone(); });
    }
}

}  // namespace game
