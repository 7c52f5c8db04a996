/*
 * Turns touches and the mouse wheel into movement and zoom of an orthographic camera, and reports
 * short, still touches through onTap. Init must run first for zooming and clamping: it sets the
 * largest view and derives the pan limits from it. Each frame HandleTouches follows one gesture
 * from first finger down to last finger up, then HandleWheel runs. Both end in PanByScreenDelta or
 * ZoomAround, which finish by clamping the view.
 */
#include "engine/camera/touch_pan_zoom_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace tt {

glm::vec2 ClampViewCenter(glm::vec2 center, glm::vec2 halfSize, const ViewLimits& limits) {
    for (int axis = 0; axis < 2; ++axis) {
        // The centre must stay half a view away from each edge: limits -10 to 10 with half size 4
        // allow -6 to 6. If the view is larger than the limits, low exceeds high, which std::clamp
        // does not permit, so the view is centred instead.
        const float low = limits.min[axis] + halfSize[axis];
        const float high = limits.max[axis] - halfSize[axis];
        center[axis] =
            low > high ? (limits.min[axis] + limits.max[axis]) * 0.5f : std::clamp(center[axis], low, high);
    }
    return center;
}

void TouchPanZoomCamera::Awake() {
    if (!camera) camera = GetComponent<Camera>();
}

void TouchPanZoomCamera::Init(const ViewLimits& levelBounds, float maxOrthographicSize, glm::vec3 origin) {
    levelBounds_ = levelBounds;
    maxSize_ = maxOrthographicSize;
    origin_ = origin;
    // Must be set before ResetCamera, which does nothing until then.
    initialised_ = true;
    Camera* cam = camera.Get();
    const float aspect = cam ? cam->aspect() : 1.0f;
    // orthographicSize is half the view height, so size 5 at aspect 2 gives a half size of 10 by
    // 5.
    const glm::vec2 half{maxSize_ * aspect, maxSize_};
    limits_ = {glm::vec2(origin) - half, glm::vec2(origin) + half};
    ResetCamera();
}

void TouchPanZoomCamera::ResetCamera() {
    Camera* cam = camera.Get();
    if (!cam || !initialised_) return;
    cam->transform().SetPosition(origin_);
    cam->orthographicSize = maxSize_;
}

void TouchPanZoomCamera::ClampToLimits() {
    Camera* cam = camera.Get();
    if (!cam || !limitToStartView || !initialised_) return;
    const glm::vec3 position = cam->transform().position();
    const glm::vec2 half{cam->orthographicSize * cam->aspect(), cam->orthographicSize};
    const glm::vec2 center = ClampViewCenter(glm::vec2(position), half, limits_);
    cam->transform().SetPosition({center, position.z});
}

void TouchPanZoomCamera::ZoomAround(glm::vec2 screen, float orthographicSize) {
    Camera* cam = camera.Get();
    if (!cam || !initialised_) return;
    // Measured before and after the size change, so the camera can be shifted by the difference
    // and the same world point stays under `screen`. If that point moves from x = 4 to x = 2, the
    // camera moves by +2. Clamping afterwards may still shift it near the limits.
    const glm::vec3 before = cam->ScreenToWorldPoint({screen, 0.0f});
    cam->orthographicSize = std::clamp(orthographicSize, minOrthographicSize(), maxSize_);
    const glm::vec3 after = cam->ScreenToWorldPoint({screen, 0.0f});
    const glm::vec3 position = cam->transform().position();
    cam->transform().SetPosition({glm::vec2(position) + glm::vec2(before - after), position.z});
    ClampToLimits();
}

void TouchPanZoomCamera::PanByScreenDelta(glm::vec2 delta) {
    Camera* cam = camera.Get();
    if (!cam || cam->pixelHeight() <= 0) return;
    // Size 5 on a screen 1000 pixels high gives 0.01 units per pixel. The delta is subtracted so
    // that the scene follows the finger: 50 pixels to the right move the camera 0.5 units left.
    const float worldPerPixel = 2.0f * cam->orthographicSize / static_cast<float>(cam->pixelHeight());
    const glm::vec3 position = cam->transform().position();
    cam->transform().SetPosition({glm::vec2(position) - delta * worldPerPixel, position.z});
    ClampToLimits();
}

void TouchPanZoomCamera::Update() {
    HandleTouches();
    HandleWheel();
}

void TouchPanZoomCamera::OnDisable() {
    // A finger still down when the component is enabled again is no longer in its Began phase, so
    // it cannot resume the old gesture.
    gestureActive_ = false;
}

void TouchPanZoomCamera::HandleTouches() {
    const int count = Input::touchCount();
    if (count == 0) {
        gestureActive_ = false;
        return;
    }
    const Touch first = Input::GetTouch(0);
    if (!gestureActive_) {
        // A gesture starts with its first finger; one first seen mid-way (enabled late) is ignored.
        if (first.phase != TouchPhase::Began) return;
        gestureActive_ = true;
        // Movement in the frame it began counts: the finger went down where it was before it.
        start_ = first.position - first.deltaPosition;
        // Decided once for the whole gesture: one that began over the UI stays without effect on
        // the camera even after the finger leaves it.
        beganOverUi_ = EventSystem::IsPointerOverUI(start_);
        panning_ = false;
        fingers_ = 0;
        startTime_ = Time::unscaledTime();
    }
    int down = 0;
    for (int i = 0; i < count; ++i) {
        const TouchPhase phase = Input::GetTouch(i).phase;
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) ++down;
    }
    // Holds the highest count of the gesture, so after a pinch the remaining finger cannot start a
    // pan or count as a tap.
    fingers_ = std::max(fingers_, count);

    if (fingers_ >= 2) {
        // A pinch: zoom by the change of the fingers' distance around their midpoint, and pan with it.
        const Touch second = Input::GetTouch(1);
        if (down < 2 || beganOverUi_) return;
        const glm::vec2 now0 = first.position, now1 = second.position;
        const glm::vec2 before0 = now0 - first.deltaPosition, before1 = now1 - second.deltaPosition;
        const float distanceNow = glm::distance(now0, now1), distanceBefore = glm::distance(before0, before1);
        // Keeps the ratio below from dividing by a distance near zero.
        if (distanceNow < 1.0f || distanceBefore < 1.0f) return;
        Camera* cam = camera.Get();
        if (!cam) return;
        const glm::vec2 midNow = (now0 + now1) * 0.5f, midBefore = (before0 + before1) * 0.5f;
        // Panning first brings the world point from under the old midpoint to the new one, and
        // zooming around the new midpoint then keeps it there. Fingers moving from 100 to 200
        // pixels apart halve the size.
        PanByScreenDelta(midNow - midBefore);
        ZoomAround(midNow, cam->orthographicSize * distanceBefore / distanceNow);
        return;
    }

    const float moved = glm::distance(first.position, start_);
    // Stays set for the rest of the gesture, so moving back to the start does not turn a drag into
    // a tap.
    if (moved > tapMaxMovePixels) panning_ = true;
    if (panning_ && !beganOverUi_ && first.phase != TouchPhase::Ended) PanByScreenDelta(first.deltaPosition);
    if (first.phase == TouchPhase::Ended && !beganOverUi_ && !panning_ &&
        Time::unscaledTime() - startTime_ <= tapMaxSeconds) {
        onTap.Invoke(first.position);
    }
}

void TouchPanZoomCamera::HandleWheel() {
    const float steps = Input::GetAxis("Mouse ScrollWheel");
    Camera* cam = camera.Get();
    if (steps == 0.0f || !cam || !initialised_) return;
    const glm::vec2 pointer = Input::mousePosition();
    if (EventSystem::IsPointerOverUI(pointer)) return;
    // The power makes steps up and down cancel out: with wheelZoomStep 0.1, one step multiplies
    // the size by 0.9 and one step back divides it by 0.9. The step must stay below 1 to keep the
    // base positive.
    ZoomAround(pointer, cam->orthographicSize * std::pow(1.0f - wheelZoomStep, steps));
}

}  // namespace tt
