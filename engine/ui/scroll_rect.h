#pragma once
// A scrolling list: the finger drags `content` inside `viewport`, the list
// keeps gliding after release (inertia) and springs back when pulled past an
// end (elastic). Vertical by default. Put a RectMask2D and a raycast-target
// image (it may be fully transparent) on the viewport so drags on empty space
// reach the list and items are cut at its edges.
#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace tt {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // by default the rect on the same object
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float elasticity = 0.1f;          // seconds to spring back, roughly

    glm::vec2 velocity{0.0f};
    bool isDragging() const { return dragging_; }

    // 0 = bottom end of the list visible, 1 = top end.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    struct Bounds {
        glm::vec2 min;
        glm::vec2 max;
    };
    Bounds ContentBounds() const;  // in viewport space
    Bounds ViewBounds() const;
    // How far the content must move to sit inside the view again.
    glm::vec2 OutOfBoundsOffset() const;
    void MoveContentTo(glm::vec2 anchoredPosition);

    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 previousPosition_{0.0f};
};

}  // namespace tt
