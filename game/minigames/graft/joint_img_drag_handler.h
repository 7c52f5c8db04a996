// A puzzle piece the player drags from the tray to its slot. While it is dragged it lies on the
// drag layer (over everything) and lets the pointer through, so the slot under the finger takes the
// drop; a piece no slot took flies back to the tray with "fail". A piece is picked up by its "Grip",
// a clear rect at least a finger wide, so small pieces are easy to take.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace game {

class JointImgDragHandler : public tt::Component,
                            public tt::IBeginDragHandler,
                            public tt::IDragHandler,
                            public tt::IEndDragHandler {
public:
    // The last piece created, and the piece being dragged (none between drags).
    static inline tt::Handle<JointImgDragHandler> Instance;
    static inline tt::Handle<JointImgDragHandler> itemBegineDrag;

    tt::Handle<tt::RectTransform> pos;  // the drag layer the piece jumps to while dragged
    glm::vec2 startPosition{0.0f};      // anchored position in the tray when the drag began
    tt::Handle<tt::Transform> startParant;
    float trayScale = 1.0f;  // shown smaller in the tray, at picture size elsewhere

    void Awake() override;
    void OnBeginDrag(tt::PointerEventData& event) override;
    void OnDrag(tt::PointerEventData& event) override;
    void OnEndDrag(tt::PointerEventData& event) override;

    bool placed() const { return placed_; }
    bool dragging() const { return dragging_; }
    // Called by the slot that takes the piece.
    void MarkPlaced() { placed_ = true; }

private:
    void FollowPointer(glm::vec2 screen);

    glm::vec2 grab_{0.0f};  // where the finger holds the piece, in its own unscaled space
    bool dragging_ = false;
    bool placed_ = false;
};

}  // namespace game
