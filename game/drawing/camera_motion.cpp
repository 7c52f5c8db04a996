/*
 * Applies framing plans to the real camera, either at once or through tweens. Initialize turns UI
 * rectangles into screen regions and should run before a fit that relies on them. The main Fit
 * takes a snapshot of the camera, asks PlanCameraFit for a target, moves and zooms there, then
 * starts the finishing motion the plan names. The size and move tweens are remembered so that a
 * later fit can replace them.
 */
#include "game/drawing/camera_motion.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace game {

namespace {

// The camera must be set, as it is dereferenced for SetTarget. Naming it as the target is what
// lets Tween::Kill on the camera find this zoom during an instant fit.
tt::Tween TweenSize(const tt::Handle<tt::Camera>& camera, float size, float duration) {
    tt::Handle<tt::Camera> target = camera;
    return tt::Tween::To([target] { return target ? target->orthographicSize : 0.0f; },
                         [target](float s) {
                             if (target) target->orthographicSize = s;
                         },
                         size, duration)
        .SetTarget(*camera);
}

}  // namespace

void CameraMotion::Initialize() {
    if (!canvasRectTransform) return;
    CameraLayout layout;
    layout.canvasSize = canvasRectTransform->size();
    if (p1RectTransform && p2RectTransform) {
        layout.p1 = p1RectTransform->anchoredPosition;
        layout.p2 = p2RectTransform->anchoredPosition;
    }
    if (p3RectTransform && p4RectTransform && captureImage) {
        layout.p3 = p3RectTransform->anchoredPosition;
        layout.p4 = p4RectTransform->anchoredPosition;
        layout.captureScale = glm::vec2{captureImage->localScale()};
        layout.captureOffset = captureImage->anchoredPosition;
    }
    // Corners that were not read are still at the layout's defaults, so the computed regions for
    // them mean nothing; the checks below copy only those backed by real rectangles.
    const CameraRegions computed = ComputeCameraRegions(layout);
    if (p1RectTransform && p2RectTransform) {
        regions.playLower = computed.playLower;
        regions.playUpper = computed.playUpper;
    }
    if (p3RectTransform && p4RectTransform && captureImage) {
        regions.completedLower = computed.completedLower;
        regions.completedUpper = computed.completedUpper;
    }
}

// Without a camera the size and aspect keep the defaults of CameraState, while the position and
// screen are still real.
CameraState CameraMotion::State() const {
    CameraState state;
    state.localPosition = transform().localPosition();
    if (camera) {
        state.orthographicSize = camera->orthographicSize;
        state.aspect = camera->aspect();
    }
    state.screen = tt::Screen::size();
    return state;
}

glm::vec2 CameraMotion::GetCameraSize() const {
    return CameraViewSize(State());
}

void CameraMotion::GetBoundPoints(glm::vec2& lower, glm::vec2& upper) const {
    CameraBoundPoints(State(), regions, playState, lower, upper);
}

void CameraMotion::Fit(glm::vec2 center, glm::vec2 size, bool fitPlayState, float duration, bool isGallery) {
    // Stored before the camera check, so GetBoundPoints reports the region of the latest request
    // even when no camera is set.
    playState = fitPlayState;
    if (!camera) return;
    const CameraFitPlan plan =
        PlanCameraFit(State(), regions, limits, center, size, fitPlayState, duration, isGallery);
    if (plan.animate) {
        // Two size tweens alive together would both write orthographicSize every frame, so the old
        // one goes first. The new one starts from the current size, which keeps an interrupted
        // zoom continuous.
        if (sizeTween_.IsActive()) sizeTween_.Kill();
        sizeTween_ = TweenSize(camera, plan.orthographicSize, duration);
        if (moveTween_.IsActive()) moveTween_.Kill();
        moveTween_ = tt::Tween::LocalMove(transform(), plan.localPosition, duration);
    } else {
        // Whatever still moves, zooms or tilts the camera (an earlier fit, the result card's slide)
        // would carry it off the new framing.
        tt::Tween::Kill(transform());
        tt::Tween::Kill(*camera);
        camera->orthographicSize = plan.orthographicSize;
        transform().SetLocalPosition(plan.localPosition);
    }
    // These follow both branches, so even an instant fit ends with a short motion. They must start
    // after the Kill calls above, which would otherwise remove them.
    switch (plan.finish) {
        case CameraFinish::UprightQuick:
            // Turns the camera back from the tilt that a picture result may have left.
            tt::Tween::LocalRotateZ(transform(), 0.0f, 0.1f);
            break;
        case CameraFinish::GalleryResult:
            tt::Tween::MoveY(transform(), RESULT_GALLERY_CAMERA_Y, 0.5f);
            tt::Tween::MoveX(transform(), RESULT_CAMERA_X, 0.5f);
            break;
        case CameraFinish::PictureResult:
            if (doRotateOnComplete) tt::Tween::LocalRotateZ(transform(), RESULT_TILT_DEGREES, 0.5f);
            tt::Tween::MoveX(transform(), RESULT_CAMERA_X, 0.5f);
            break;
    }
}

// Leaves playState and the tilt as they are. A size of 0 or less keeps the current zoom and lets a
// running zoom finish, while the move is always replaced.
void CameraMotion::Fit(glm::vec2 position, int targetOrthographicSize) {
    if (camera && targetOrthographicSize > 0) {
        if (sizeTween_.IsActive()) sizeTween_.Kill();
        sizeTween_ = TweenSize(camera, static_cast<float>(targetOrthographicSize), GALLERY_FIT_DURATION);
    }
    if (moveTween_.IsActive()) moveTween_.Kill();
    // The depth is set to -10, the default of CameraState, whatever z the camera had before.
    moveTween_ = tt::Tween::LocalMove(transform(), {position, -10.0f}, GALLERY_FIT_DURATION);
}

}  // namespace game
