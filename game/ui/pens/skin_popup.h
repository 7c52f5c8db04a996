#pragma once
// The pen-skin list: one slot per pen skin, in catalogue order. Choosing a free skin makes it the
// current one and the drawing flow swaps the pencil at once.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/gallery/level_gallery_ui_collection.h"
#include "game/ui/pens/pencil_skin.h"

namespace game {

class SkinPopup : public tt::Component {
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float SLIDE_DELAY = 0.25f;
    static constexpr float SLIDE_SECONDS = 0.45f;
    static constexpr float HIDDEN_OFFSET_Y = -220.0f;

    tt::Handle<tt::CanvasGroup> canvasGroup, penSetCanvasGroup;
    tt::Handle<tt::RectTransform> rectTransform;
    std::shared_ptr<const LevelGalleryUICollection> levelGalleryUICollection;
    std::vector<tt::Handle<PencilSkin>> pencils;  // one per pen skin item, in item order
    bool canClose = false;
    glm::vec2 shownPosition{0.0f}, hiddenPosition{0.0f};
    tt::Handle<tt::Button> settingButton;
    tt::Handle<tt::Button> closeButton;

    void Awake() override;
    void OnEnable() override;

    void Show();
    // False while it is still sliding in.
    bool Close();
    void InitSkinPopup();
    void OpenSetting();

private:
    bool initialized_ = false;
    tt::Tween fade_, slide_, penSetFade_;
};

}  // namespace game
