/*
 * Connects gallery, pen screens and drawing HUD by installing callbacks on objects that already
 * exist, so it runs after all of them are built. The callbacks hold handles and test them, because
 * a screen may be gone by the time one fires. A closed pen offer comes back through
 * StatExtension::OnUnlockPen to a small component on the HUD, which then moves to the next level.
 */
#include "game/ui/gallery/gallery_drawing_hooks.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_build.h"
#include "game/core/remote_config_control.h"
#include "game/core/stat_extension.h"
#include "game/drawing/flow/gallery_play.h"
#include "game/drawing/flow/script.h"
#include "game/ui/drawing_hud/drawing_hud_names.h"
#include "game/ui/drawing_hud/play_ui_controller.h"
#include "game/ui/gallery/gallery_names.h"
#include "game/ui/gallery/gallery_popup.h"
#include "game/ui/gallery/gallery_screens.h"
#include "game/ui/gallery/popup_card.h"
#include "game/ui/screen_manager.h"
#include "game/ui/ui_controller.h"

namespace game {

void UnlockPenNextLevel::Awake() {
    // `hud` is read when the event fires, not here: the wiring sets it only after AddComponent has
    // returned.
    listener_ = StatExtension::OnUnlockPen.Add([this] { if (hud) hud->NextLevel(); });
}

// The listener captures `this`, so it has to leave the shared event before the component is gone.
void UnlockPenNextLevel::OnDestroy() { StatExtension::OnUnlockPen.Remove(listener_); }

void WireGalleryIntoDrawing(tt::Scene& scene, const GalleryScreens& gallery, Script& script, GalleryPlay& play,
                            PlayUIController& hud, ScreenManager& screens, UIController& hub) {
    tt::Handle<Script> scriptHandle(&script);
    tt::Handle<GalleryPlay> playHandle(&play);
    tt::Handle<ScreenManager> manager(&screens);
    play.script = scriptHandle;
    GalleryPopup& popup = *gallery.gallery;
    // Closing the gallery after a picture brings the drawing level back (once: a picture still
    // loading stops first).
    popup.OnReloadNomalLevel = [scriptHandle, playHandle] {
        if (!scriptHandle || !playHandle || !playHandle->IsGalleryShown()) return;
        playHandle->StopGallery();
        scriptHandle->ReloadLevel();
    };
    tt::Handle<GalleryPopup> popupHandle(&popup);
    play.onLoadFailed = [popupHandle] { if (popupHandle) popupHandle->OnPictureFailed(); };
    // A picture chosen from the menu's gallery plays on the drawing screen.
    hub.onLoadLevelGallery = [manager] {
        if (manager && manager->ActiveScreen() != ScreenId::Drawing) manager->ShowScreen(ScreenId::Drawing);
    };

    // The popup hides and shows this bar through canvasUIMain. If it is not found the handle stays
    // empty, the popup skips those steps, and no pen button is built.
    tt::Transform* hudRoot = hud.transform().Find(DrawingHudNames::PLAY_TOP);
    if (hudRoot) popup.canvasUIMain = &hudRoot->gameObject();

    // The pen list opens from the HUD's top bar, under the gallery button.
    if (hudRoot && hud.galleryBtn) {
        // The pen button shares the gallery button's parent and anchor, so its position can be
        // given relative to that button. With a width of 100 it sits 125 lower, which leaves a gap
        // of 25 between two square buttons.
        const auto* galleryRect = hud.galleryBtn->GetComponent<tt::RectTransform>();
        tt::Transform* parent = hud.galleryBtn->transform().parent();
        const float size = galleryRect->sizeDelta.x;
        tt::Button& pens = popup_look::BuildIconButton(scene, parent ? *parent : *hudRoot, gallery_names::PEN_BUTTON,
                                                       galleryRect->anchorMin,
                                                       galleryRect->anchoredPosition + glm::vec2(0.0f, -size * 1.25f),
                                                       size, popup_look::ORANGE, "pen");
        pens.onClick.AddListener([manager] { if (manager) manager->OpenPopup(PopupId::PenSkins); });
    }

    // Next on the win panel: the pen offer first when the remote switch says so.
    tt::Handle<PlayUIController> hudHandle(&hud);
    if (hud.buttonNext)
        hud.buttonNext->onClick.SetListener([hudHandle, manager] {
            if (!hudHandle) return;
            if (RemoteConfigControl::IsShowRewardEndGame() && manager && manager->HasPopup(PopupId::UnlockPen)) {
                manager->OpenPopup(PopupId::UnlockPen);
            } else {
                hudHandle->NextLevel();
            }
        });
    hud.gameObject().AddComponent<UnlockPenNextLevel>()->hud = hudHandle;
}

}  // namespace game
