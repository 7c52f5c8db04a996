#pragma once
// Moves and zooms the drawing camera so that the part of the picture being worked on fills
// the free screen region between the panels, or the result card's picture window.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/drawing/camera_fit.h"

namespace game {

class CameraMotion : public tt::Component {
public:
    static constexpr float GALLERY_FIT_DURATION = 0.5f;

    tt::Handle<tt::Camera> camera;
    CameraLimits limits;
    tt::Handle<tt::RectTransform> canvasRectTransform;
    tt::Handle<tt::RectTransform> p1RectTransform, p2RectTransform;  // play region corners
    tt::Handle<tt::RectTransform> p3RectTransform, p4RectTransform;  // result picture corners
    tt::Handle<tt::RectTransform> captureImage;
    CameraRegions regions;
    bool playState = true;
    bool doRotateOnComplete = false;

    // Reads the normalised regions from the UI layout (keeps the current ones for any
    // rectangle that is not set).
    void Initialize();
    void Initialize(const CameraLayout& layout) { regions = ComputeCameraRegions(layout); }
    // Frames the world rectangle (centre, size); duration 0 is an instant fit, which first stops
    // every tween running on the camera.
    void Fit(glm::vec2 center, glm::vec2 size, bool playState, float duration, bool isGallery);
    // Gallery framing: the size (when above 0) and the position over 0.5 s.
    void Fit(glm::vec2 position, int targetOrthographicSize);
    glm::vec2 GetCameraSize() const;
    void GetBoundPoints(glm::vec2& lower, glm::vec2& upper) const;

private:
    CameraState State() const;
    tt::Tween sizeTween_, moveTween_;
};

}  // namespace game
