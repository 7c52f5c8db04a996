/*
 * Moves one puzzle piece between the tray, the drag layer and a slot. The start of a drag
 * remembers the tray parent and position and lifts the piece onto the layer, and each move puts it
 * back under the pointer. The end either leaves it with the slot that took it or sends it home. A
 * slot's drop has to be handled before OnEndDrag, because placed_ is all that tells the two
 * outcomes apart.
 */
#include "game/minigames/graft/joint_img_drag_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/minigames/audio_controller.h"

namespace game {

namespace {
constexpr float GROW_SECONDS = 0.15f;
constexpr float RETURN_SECONDS = 0.25f;

void PlaySound(const char* name) {
    if (auto* audio = Audio_Controller::Instance()) audio->PlayOneShot(name);
}
}  // namespace

void JointImgDragHandler::Awake() {
    Instance = this;
}

void JointImgDragHandler::OnBeginDrag(tt::PointerEventData& event) {
    auto* rect = GetComponent<tt::RectTransform>();
    tt::RectTransform* layer = pos.Get();
    if (placed_ || !rect || !layer) return;
    dragging_ = true;
    itemBegineDrag = this;
    // The pop-in or an earlier flight home may still be running and would go on writing position
    // or scale against the finger.
    tt::Tween::Kill(*rect);
    tt::Tween::Kill(transform());
    startPosition = rect->anchoredPosition;
    startParant = transform().parent();
    // Measured from where the finger went down, not where it is now, and before the piece changes
    // parent and scale.
    grab_ = rect->ScreenToLocal(event.pressPosition);
    if (auto* group = GetComponent<tt::CanvasGroup>()) group->blocksRaycasts = false;
    transform().SetParent(&layer->transform(), false);
    transform().SetAsLastSibling();
    tt::Tween::Scale(transform(), 1.0f, GROW_SECONDS);
    FollowPointer(event.position);
}

void JointImgDragHandler::OnDrag(tt::PointerEventData& event) {
    if (dragging_) FollowPointer(event.position);
}

void JointImgDragHandler::FollowPointer(glm::vec2 screen) {
    auto* rect = GetComponent<tt::RectTransform>();
    const float scale = transform().localScale().x;
    // The scale is read afresh on each call because the piece is still growing: held 40 units
    // right of its centre, it sits 20 units left of the pointer at scale 0.5 and 40 at full size.
    rect->anchoredPosition = pos->ScreenToLocal(screen) - grab_ * scale;
}

void JointImgDragHandler::OnEndDrag(tt::PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (itemBegineDrag.Get() == this) itemBegineDrag.Reset();
    if (placed_) return;  // a slot took it
    PlaySound("fail");
    auto* rect = GetComponent<tt::RectTransform>();
    tt::Transform* tray = startParant.Get();
    if (tray) {
        // Back into the tray where it is now on screen, then glide home.
        const glm::vec2 screen = rect->ScreenCenter();
        transform().SetParent(tray, false);
        if (auto* trayRect = tray->gameObject().GetComponent<tt::RectTransform>())
            rect->anchoredPosition = trayRect->ScreenToLocal(screen);
        tt::AnchorPosTo(*rect, startPosition, RETURN_SECONDS);
        tt::Tween::Scale(transform(), trayScale, RETURN_SECONDS);
    }
    // Lets the piece be picked up again; a placed piece has returned above and stays transparent
    // to the pointer.
    if (auto* group = GetComponent<tt::CanvasGroup>()) group->blocksRaycasts = true;
}

}  // namespace game
