/*
 * Creates the gallery canvas, builds the gallery, pen-skin and pen-offer popups on it, and
 * connects them to the screen manager. The content is loaded once, and the popups share one
 * collection and one sprite library. Buttons ask the manager to open or close, and the manager
 * reaches the popups through the callbacks registered here. If the scene holds the drawing
 * objects, a GalleryPlay is added and wired in last, when the popups it is joined to exist.
 */
#include "game/ui/gallery/gallery_screens.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/drawing/level_catalogue.h"
#include "game/drawing/sprite_library.h"
#include "game/drawing/flow/gallery_play.h"
#include "game/drawing/flow/script.h"
#include "game/startup/loading_controller.h"
#include "game/ui/gallery/gallery_drawing_hooks.h"
#include "game/ui/gallery/gallery_popup.h"
#include "game/ui/gallery/gallery_popup_build.h"
#include "game/ui/pens/pens_build.h"
#include "game/ui/pens/skin_popup.h"
#include "game/ui/pens/unlock_pen_popup.h"
#include "game/ui/screen_manager.h"
#include "game/ui/ui_controller.h"

namespace game {

GalleryScreens BuildGalleryScreens(tt::Scene& scene, tt::Transform& hudCanvas, ScreenManager& screens) {
    std::string error;
    const auto catalogue = LoadLevelCatalogue(error);
    if (!catalogue) tt::log::Error("Gallery and pens: no drawing catalogue: {}", error);
    // Without a catalogue an empty one stands in. That leaves the pen list empty, but the gallery
    // pictures still load, because they come from their own file.
    auto collection = std::make_shared<const LevelGalleryUICollection>(
        LoadLevelGalleryUICollection(catalogue.value_or(LevelCatalogue{})));
    auto sprites = std::make_shared<SpriteLibrary>();

    tt::GameObject& canvas = scene.CreateObject("GalleryCanvas");
    canvas.AddComponent<tt::Canvas>()->sortingOrder = GALLERY_CANVAS_ORDER;
    GalleryScreens refs;
    refs.gallery = &BuildGalleryPopup(scene, canvas.transform(), hudCanvas, collection, sprites);
    refs.skins = &BuildSkinPopup(scene, canvas.transform(), collection, sprites);
    refs.unlockPen = &BuildUnlockPenPopup(scene, canvas.transform(), collection, sprites);

    // The callbacks below run long after this function has returned, so they capture handles and
    // check them, not the references passed in.
    tt::Handle<ScreenManager> manager(&screens);
    tt::Handle<GalleryPopup> gallery(refs.gallery);
    // The button goes to the manager and not straight to the popup, so the manager's record of
    // open popups stays right. The popup's own Close is called from the callback registered below.
    refs.gallery->closeButton->onClick.SetListener([manager] { if (manager) manager->ClosePopup(PopupId::Gallery); });
    // A chosen picture hides the popup by itself; the exit button brings it back on top.
    refs.gallery->onHiddenForPicture = [manager] { if (manager) manager->ForgetPopup(PopupId::Gallery); };
    refs.gallery->onReopen = [manager] { if (manager) manager->OpenPopup(PopupId::Gallery); };
    // The close callback passes on the popup's own answer, and answers false if the popup no
    // longer exists.
    screens.RegisterPopup(PopupId::Gallery, {.show = [gallery] { if (gallery) gallery->Show(); },
                                             .close = [gallery] { return gallery && gallery->Close(); },
                                             .inputGate = refs.gallery->canvasGroup});

    tt::Handle<SkinPopup> skins(refs.skins);
    refs.skins->closeButton->onClick.SetListener([manager] { if (manager) manager->ClosePopup(PopupId::PenSkins); });
    screens.RegisterPopup(PopupId::PenSkins, {.show = [skins] { if (skins) skins->Show(); },
                                              .close = [skins] { return skins && skins->Close(); },
                                              .inputGate = refs.skins->canvasGroup});

    tt::Handle<UnlockPenPopup> unlock(refs.unlockPen);
    // Taking the pen and turning it down both end the offer, so the two buttons share one
    // listener.
    for (const auto& button : {refs.unlockPen->buttonNext, refs.unlockPen->buttonLoseIt})
        button->onClick.SetListener([manager] { if (manager) manager->ClosePopup(PopupId::UnlockPen); });
    screens.RegisterPopup(PopupId::UnlockPen, {.show = [unlock] { if (unlock) unlock->InitUnlockPenPopup(); },
                                               .close = [unlock] { return unlock && unlock->Close(); },
                                               .inputGate = refs.unlockPen->canvasGroup});

    // Drawing mode plays the pictures: beside its controller, with the loading screen's curtain.
    Script* script = scene.FindObjectOfType<Script>(true);
    auto* hud = scene.FindObjectOfType<PlayUIController>(true);
    auto* hub = scene.FindObjectOfType<UIController>(true);
    // All three objects are needed for the wiring. If one is absent, the popups stay registered
    // and can be opened, but no GalleryPlay is created.
    if (script && hud && hub) {
        auto* play = script->gameObject().AddComponent<GalleryPlay>();
        script->galleryPlay = play;
        // The loading controller is looked up at each call and not captured, so it need not exist
        // yet while the screens are built, but must when a curtain is used.
        play->playLoadingCurtain = [](float seconds) { LoadingController::Instance()->PlayLoadingLevelColoring(seconds); };
        play->completeLoadingCurtain = [](float seconds) { LoadingController::Instance()->CompleteLoadingLevel(seconds); };
        play->isLoadingShowing = [] { return LoadingController::Instance()->IsShowing(); };
        WireGalleryIntoDrawing(scene, refs, *script, *play, *hud, screens, *hub);
    } else {
        tt::log::Warn("Gallery: no drawing mode in this scene; pictures cannot be played");
    }
    return refs;
}

}  // namespace game
