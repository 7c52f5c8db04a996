#pragma once
// Touch pan-and-zoom for an orthographic camera: drag with one finger (or the mouse) to pan, pinch
// with two fingers or turn the mouse wheel to zoom around the fingers or the pointer, and a tap
// event for a short touch that barely moved. Gestures that begin over the UI are left to the UI.
//
// Init places the camera at its origin and takes the view it shows there as the limits: the
// camera zooms in down to minZoomFraction of that size, never out past it, and (with
// limitToStartView) keeps its view inside that area; an axis on which the view is wider than the
// area stays centred on it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event.h"

namespace tt {

struct ViewLimits {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// The centre that keeps a view of `halfSize` inside `limits` (centred where it does not fit).
glm::vec2 ClampViewCenter(glm::vec2 center, glm::vec2 halfSize, const ViewLimits& limits);

class TouchPanZoomCamera : public Component {
public:
    Handle<Camera> camera;  // by default the camera on the same object

    float tapMaxMovePixels = 40.0f;
    float tapMaxSeconds = 0.4f;
    float minZoomFraction = 0.2f;  // smallest orthographic size, as a share of the start size
    float wheelZoomStep = 0.12f;   // share of the size one wheel step zooms in
    bool limitToStartView = true;

    // Screen position (pixels, origin bottom-left) of a tap.
    UIEvent<glm::vec2> onTap;

    // `levelBounds` is kept for callers that frame the picture; the limits are the start view.
    void Init(const ViewLimits& levelBounds, float maxOrthographicSize, glm::vec3 origin);
    // Back to the origin at the largest size.
    void ResetCamera();

    float maxOrthographicSize() const { return maxSize_; }
    float minOrthographicSize() const { return maxSize_ * minZoomFraction; }
    const ViewLimits& limits() const { return limits_; }
    const ViewLimits& levelBounds() const { return levelBounds_; }
    // A drag or pinch of the current gesture has moved the camera (it will not end in a tap).
    bool isGesturing() const { return panning_ || fingers_ > 1; }

    // Sets the size (clamped) keeping the world point under `screen` where it is.
    void ZoomAround(glm::vec2 screen, float orthographicSize);
    void PanByScreenDelta(glm::vec2 delta);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ClampToLimits();
    void HandleTouches();
    void HandleWheel();

    ViewLimits levelBounds_;
    ViewLimits limits_;
    glm::vec3 origin_{0.0f};
    float maxSize_ = 0.0f;
    bool initialised_ = false;

    // The current gesture, from the first finger down to the last finger up.
    bool gestureActive_ = false;
    bool beganOverUi_ = false;
    bool panning_ = false;
    int fingers_ = 0;  // most fingers seen in this gesture
    glm::vec2 start_{0.0f};
    float startTime_ = 0.0f;
};

}  // namespace tt
