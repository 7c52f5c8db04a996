#include "game/minigames/graft/joint_img_slot.h"

#include "engine/core/game_object.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/minigames/audio_controller.h"
#include "game/minigames/graft/joint_img_drag_handler.h"

namespace game {

namespace {
constexpr float SETTLE_SECONDS = 0.12f;

void PlaySound(const char* name) {
    if (auto* audio = Audio_Controller::Instance()) audio->PlayOneShot(name);
}
}  // namespace

bool JointImgSlot::Accepts(const JointImgDragHandler& piece) const {
    return !filled_ && !piece.placed() && piece.gameObject().name() == strID;
}

void JointImgSlot::OnDrop(tt::PointerEventData& event) {
    // The piece this finger drags (with two fingers on the screen, the last drag begun may be another).
    tt::GameObject* dragged = event.pointerDrag.Get();
    JointImgDragHandler* piece = dragged ? dragged->GetComponent<JointImgDragHandler>() : nullptr;
    if (!piece || !piece->dragging()) return;
    // Nothing takes a piece dropped on a wrong or full slot: it goes back with "fail" when its drag ends.
    if (JointImgSlot* target = Accepts(*piece) ? this : OwnSlotUnder(event.position, *piece))
        target->Take(*piece);
}

JointImgSlot* JointImgSlot::OwnSlotUnder(glm::vec2 screen, const JointImgDragHandler& piece) const {
    tt::Transform* slots = board.Get();
    if (!slots) return nullptr;
    for (size_t i = 0; i < slots->childCount(); ++i) {
        tt::GameObject& object = slots->GetChild(i).gameObject();
        auto* slot = object.GetComponent<JointImgSlot>();
        auto* rect = object.GetComponent<tt::RectTransform>();
        if (slot && rect && slot->Accepts(piece) && rect->ContainsScreenPoint(screen)) return slot;
    }
    return nullptr;
}

void JointImgSlot::Take(JointImgDragHandler& pieceRef) {
    JointImgDragHandler* piece = &pieceRef;
    PlaySound("success");
    filled_ = true;
    piece->MarkPlaced();
    if (auto* image = GetComponent<tt::UIImage>()) image->raycastTarget = false;
    // A placed piece stays put: it keeps letting the pointer through (its group was turned off for the drag).
    auto* pieceRect = piece->GetComponent<tt::RectTransform>();
    const glm::vec2 screen = pieceRect->ScreenCenter();
    piece->transform().SetParent(&transform(), false);
    // It lands where it was let go and slides the last bit into place.
    pieceRect->anchoredPosition = GetComponent<tt::RectTransform>()->ScreenToLocal(screen);
    tt::Tween::Kill(piece->transform());
    piece->transform().SetLocalScale(glm::vec3(1.0f));
    tt::AnchorPosTo(*pieceRect, glm::vec2(0.0f), SETTLE_SECONDS);
    if (AllSlotsFilled()) {
        PlaySound("good");
        StartRoutine(WinAfterDelay());
    }
}

bool JointImgSlot::AllSlotsFilled() const {
    tt::Transform* slots = board.Get();
    if (!slots) return false;
    for (size_t i = 0; i < slots->childCount(); ++i) {
        auto* slot = slots->GetChild(i).gameObject().GetComponent<JointImgSlot>();
        if (slot && !slot->filled()) return false;
    }
    return true;
}

tt::Routine JointImgSlot::WinAfterDelay() {
    co_await tt::WaitForSeconds(WIN_DELAY_SECONDS);
    Win();
}

void JointImgSlot::Win() {
    if (onWin) onWin();
}

}  // namespace game
