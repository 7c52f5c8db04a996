/*
 * Works out where the camera must stand, and how wide it must see, for a world rectangle to fill a
 * chosen part of the screen. The UI layout is first reduced to regions in fractions of the view,
 * which CameraBoundPoints maps back to world rectangles for a given camera. PlanCameraFit does
 * this twice, once to find the size and again to find the shift at that size. Nothing here changes
 * the camera; the caller applies the returned plan.
 */
#include "game/drawing/camera_fit.h"

#include <algorithm>
#include <glm/common.hpp>

namespace game {

CameraRegions ComputeCameraRegions(const CameraLayout& layout) {
    const glm::vec2 canvas = layout.canvasSize;
    CameraRegions regions;
    regions.playLower = layout.p1 / canvas;
    // p2 is measured from the upper-right corner, hence the added 1: (-54, -192) on a 1080 by 1920
    // canvas gives (0.95, 0.9). The completed corners are measured from the centre, hence 0.5.
    regions.playUpper = layout.p2 / canvas + glm::vec2{1.0f};
    regions.completedLower =
        (layout.p3 * layout.captureScale + layout.captureOffset) / canvas + glm::vec2{0.5f};
    regions.completedUpper =
        (layout.p4 * layout.captureScale + layout.captureOffset) / canvas + glm::vec2{0.5f};
    return regions;
}

glm::vec2 CameraViewSize(const CameraState& camera) {
    return {2.0f * camera.orthographicSize * camera.aspect, 2.0f * camera.orthographicSize};
}

void CameraBoundPoints(const CameraState& camera, const CameraRegions& regions, bool playState,
                       glm::vec2& lower, glm::vec2& upper) {
    const glm::vec2 view = CameraViewSize(camera);
    const glm::vec2 corner = glm::vec2{camera.localPosition} - view * 0.5f;
    const glm::vec2 lo =
        glm::clamp(playState ? regions.playLower : regions.completedLower, glm::vec2{0.0f}, glm::vec2{1.0f});
    const glm::vec2 hi =
        glm::clamp(playState ? regions.playUpper : regions.completedUpper, glm::vec2{0.0f}, glm::vec2{1.0f});
    lower = corner + view * lo;
    upper = corner + view * hi;
}

float ScreenRatio(glm::ivec2 screen) {
    const float longer = static_cast<float>(std::max(screen.x, screen.y));
    // The floor of 1 prevents a division by zero when the screen reports no size.
    const float shorter = static_cast<float>(std::max(1, std::min(screen.x, screen.y)));
    return longer / shorter;
}

CameraFitPlan PlanCameraFit(const CameraState& camera, const CameraRegions& regions,
                            const CameraLimits& limits, glm::vec2 center, glm::vec2 size, bool playState,
                            float duration, bool isGallery) {
    glm::vec2 lower, upper;
    CameraBoundPoints(camera, regions, playState, lower, upper);
    // An empty or inverted region would otherwise give a zero or negative divisor.
    const glm::vec2 region = glm::max(upper - lower, glm::vec2{1e-6f});
    // The region grows in proportion to the orthographic size, so the larger ratio makes both
    // sides fit. At size 50, a 60 by 60 picture in a 40 by 60 region needs max(1.5, 1) and gives
    // 75.
    float fitted = camera.orthographicSize * std::max(size.x / region.x, size.y / region.y);
    if (playState) {
        fitted = std::clamp(fitted, limits.minOrthographicSize, limits.maxOrthographicSize);
    }
    const float gallerySize = playState ? fitted : RESULT_SIZE_GALLERY;

    CameraState resized = camera;
    resized.orthographicSize = fitted;
    // The region is rarely centred in the view, so its middle moves as the size changes; a shift
    // taken from the old bounds would miss the centre.
    CameraBoundPoints(resized, regions, playState, lower, upper);
    glm::vec2 shift = center - (lower + upper) * 0.5f;
    // The limits bound how far this one fit moves from the current position, not the position
    // itself.
    if (playState && !isGallery) {
        shift.x = std::clamp(shift.x, -limits.maxHorizontalTranslate, limits.maxHorizontalTranslate);
        shift.y = std::clamp(shift.y, -limits.maxVerticalTranslate, limits.maxVerticalTranslate);
    }

    CameraFitPlan plan;
    plan.localPosition = camera.localPosition + glm::vec3{shift, 0.0f};
    plan.animate = duration > 0.0f;
    if (plan.animate) {
        // The square-screen test comes first, so a gallery result on a 1200 by 1600 screen gets
        // 190 rather than 340. Only the zoom is replaced: the position was worked out for the
        // fitted size.
        if (ScreenRatio(camera.screen) <= SQUARE_SCREEN_RATIO && !playState) {
            plan.orthographicSize = RESULT_SIZE_SQUARE_SCREEN;
        } else {
            plan.orthographicSize = isGallery ? gallerySize : fitted;
        }
    } else {
        plan.orthographicSize = fitted;
    }
    plan.finish = playState ? CameraFinish::UprightQuick
                            : (isGallery ? CameraFinish::GalleryResult : CameraFinish::PictureResult);
    return plan;
}

}  // namespace game
