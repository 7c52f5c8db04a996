#pragma once
// The pen-skin list: one slot per pen skin, in catalogue order. Choosing a free skin makes it the
// current one and the drawing flow swaps the pencil at once.
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "game/ui/gallery/level_gallery_ui_collection.h"
#include "game/ui/pens/pencil_skin.h"
#include "game/ui/widgets/slide_up_popup.h"

namespace game {

class SkinPopup : public SlideUpPopup {
public:
    std::shared_ptr<const LevelGalleryUICollection> levelGalleryUICollection;
    std::vector<tt::Handle<PencilSkin>> pencils;  // one per pen skin item, in item order
    tt::Handle<tt::Button> settingButton;
    tt::Handle<tt::Button> closeButton;

    void OnEnable() override;

    void Show();
    // False while it is still sliding in.
    bool Close();
    void InitSkinPopup();
    void OpenSetting();

private:
    bool initialized_ = false;
};

}  // namespace game
