#pragma once
// The gallery popup: one frame per gallery picture. A playable frame starts its picture in drawing
// mode (LoadLevelGallery on the bus), a locked one asks for a level or a rewarded ad, a finished one
// opens the panel for finished pictures with Replay. While a picture is played the popup is hidden
// and the gallery top bar (with its exit button) is shown instead.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/core/user_records.h"
#include "game/ui/gallery/gallery_item_frame.h"
#include "game/ui/gallery/level_gallery_ui_collection.h"
#include "game/ui/widgets/slide_up_popup.h"

namespace game {

class GalleryPopup : public SlideUpPopup {
public:
    bool canCloseDone = false;
    tt::Handle<tt::GameObject> canvasUIMain;     // the drawing HUD's top bar, hidden during a picture
    tt::Handle<tt::CanvasGroup> canvasUIGallery;  // the gallery screen (defaults to the popup)
    tt::Handle<tt::GameObject> galleryTopBar;    // shown while a picture is played
    tt::Handle<tt::Button> buttonDone;           // Replay on the finished-picture panel
    tt::Handle<tt::CanvasGroup> panelAlreadyDone;
    tt::Handle<tt::GameObject> alreadyDoneObj;
    tt::Handle<tt::UIImage> imageAlreadyDone;
    bool isDrawGallery = false;  // a picture was started from here and has not been left yet
    std::string idGalleryLevel;
    std::vector<tt::Handle<GalleryItemFrame>> galleryItemFrames;  // one per item, in item order
    std::shared_ptr<const LevelGalleryUICollection> levelGalleryUICollection;
    tt::Handle<tt::Button> settingButton;
    tt::Handle<tt::Button> closeButton;

    // Set by the drawing flow: bring the player's drawing level back.
    std::function<void()> OnReloadNomalLevel;
    // Set by the screen wiring: the popup hid itself for a picture / wants to be on screen again.
    std::function<void()> onHiddenForPicture;
    std::function<void()> onReopen;

    void Awake() override;
    void OnEnable() override;

    void Show();
    // False while it is still sliding in (the manager keeps it open).
    bool Close();
    void ChooseGallery(const std::string& id);
    void BackToGalleryMenu();
    // The chosen picture could not be loaded and the drawing level is back: the list shows again.
    void OnPictureFailed();
    void ShowAlreadyDone(const std::string& id);
    void CloseDone();
    void Replay();
    void InitGalleryPopup();

    // The entry of a picture, or null.
    static GalleryData* FindData(const std::string& id);

private:
    void HidePanelDone();

    bool initialized_ = false;
    tt::Tween doneFade_, doneScale_, doneShake_, chooseFade_;
};

}  // namespace game
