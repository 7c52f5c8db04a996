/*
 * Moves a content rect inside a viewport by changing its anchoredPosition. Both rects are compared
 * in viewport space, and the resulting out-of-bounds offset drives the drag resistance as well as
 * the spring back. Drag events place the content directly, while LateUpdate measures its speed
 * during a drag and applies glide or spring after it. The drag handlers and LateUpdate do nothing
 * until content and viewport are set.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/time.h"

namespace tt {
namespace {

// How far an over-pulled list follows the finger: less and less the further it goes.
float RubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never reaches it. Pulling 100 past the end of a view of
    // 100 gives (1 - 1 / 1.55) * 100, about 35.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Awake() {
    if (!viewport) viewport = GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = viewport->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    // Goes from content space to canvas space and then into the viewport's space, so the bounds
    // can be compared with ViewBounds even when the two have different parents or scales.
    const glm::mat4 toView = glm::inverse(viewport->canvasMatrix()) * content->canvasMatrix();
    const Rect r = content->rect();
    Bounds bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (glm::vec2 corner :
         {r.min(), r.max(), glm::vec2{r.x, r.y + r.height}, glm::vec2{r.x + r.width, r.y}}) {
        const glm::vec2 p = glm::vec2(toView * glm::vec4(corner, 0.0f, 1.0f));
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

// The sign is the direction the content has to move, and zero means the axis is in bounds or
// switched off. A list spanning 0..60 in a view of 0..100 gets +40 vertically, which lifts it to
// the top.
glm::vec2 ScrollRect::OutOfBoundsOffset() const {
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    glm::vec2 offset{0.0f};
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float contentSize = bounds.max[axis] - bounds.min[axis];
        const float viewSize = view.max[axis] - view.min[axis];
        if (axis == 1 && contentSize <= viewSize) {
            offset[axis] = view.max[axis] - bounds.max[axis];  // a short list sits at the top
        } else if (axis == 0 && contentSize <= viewSize) {
            offset[axis] = view.min[axis] - bounds.min[axis];  // and at the left
        } else if (bounds.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - bounds.min[axis];
        } else if (bounds.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - bounds.max[axis];
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(glm::vec2 anchoredPosition) {
    if (!horizontal) anchoredPosition.x = content->anchoredPosition.x;
    if (!vertical) anchoredPosition.y = content->anchoredPosition.y;
    content->anchoredPosition = anchoredPosition;
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!content || !viewport) return;
    dragging_ = true;
    velocity = glm::vec2(0.0f);
    dragStartPointer_ = viewport->ScreenToLocal(event.position);
    dragStartContent_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !content || !viewport) return;
    const glm::vec2 pointer = viewport->ScreenToLocal(event.position);
    // Measured from the start of the drag, not from the last event, so the resistance applied
    // below does not build up from one event to the next.
    MoveContentTo(dragStartContent_ + (pointer - dragStartPointer_));
    // Past an end the list follows the finger less and less.
    const glm::vec2 over = OutOfBoundsOffset();
    const Bounds view = ViewBounds();
    // Adding the offset puts the content exactly at its end; the loop then lets it back out by the
    // damped distance. An overshoot of 100 in a view of 100 ends up about 35 past the end.
    glm::vec2 position = content->anchoredPosition + over;
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0.0f) position[axis] -= RubberBand(over[axis], view.max[axis] - view.min[axis]);
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content || !viewport) return;
    const float dt = Time::unscaledDeltaTime();
    // Also protects the division by dt in the velocity estimate below.
    if (dt <= 0.0f) return;
    const glm::vec2 offset = OutOfBoundsOffset();
    if (!dragging_) {
        glm::vec2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // Spring back to the end, settling in about `elasticity` seconds.
                const float follow = 1.0f - std::exp(-dt * 3.0f / std::max(elasticity, 0.01f));
                // The exponential makes the spring independent of the frame rate: after
                // `elasticity` seconds about 5% of the distance (e^-3) is left. A remainder under
                // half a unit is closed at once so the motion ends.
                position[axis] += offset[axis] * follow;
                velocity[axis] = 0.0f;
                if (std::abs(offset[axis] * (1.0f - follow)) < 0.5f)
                    position[axis] += offset[axis] * (1.0f - follow);
            } else if (inertia) {
                // Raising the rate to dt gives the same glide at any frame rate: two steps of 0.5
                // s multiply to the rate for one second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        MoveContentTo(position);
    } else if (inertia) {
        const glm::vec2 frameVelocity = (content->anchoredPosition - previousPosition_) / dt;
        // Blends in the newest speed so one uneven frame does not decide the glide. At 60 frames
        // per second it weighs about 0.17, and from dt = 0.1 it replaces the old value.
        velocity = glm::mix(velocity, frameVelocity, std::min(dt * 10.0f, 1.0f));
    }
    // Stored outside drags too, so the first frame of a drag compares with a recent position.
    previousPosition_ = content->anchoredPosition;
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content || !viewport) return 0.0f;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = (bounds.max.y - bounds.min.y) - (view.max.y - view.min.y);
    if (hidden <= 0.0f) return 1.0f;
    // With a view of 0..100 and content from -150 to 100, hidden is 150 and the result is 150 /
    // 150 = 1, the top end.
    return std::clamp((view.min.y - bounds.min.y) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (!content || !viewport) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = (bounds.max.y - bounds.min.y) - (view.max.y - view.min.y);
    if (hidden <= 0.0f) return;
    // Inverse of the getter: 0 puts the content's bottom edge on the view's bottom edge, and 1
    // lowers it by the full hidden height. The velocity is cleared so an old glide does not carry
    // the list away.
    const float targetMin = view.min.y - std::clamp(position, 0.0f, 1.0f) * hidden;
    content->anchoredPosition.y += targetMin - bounds.min.y;
    velocity = glm::vec2(0.0f);
}

}  // namespace tt
