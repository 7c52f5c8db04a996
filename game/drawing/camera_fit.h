#pragma once
// The framing maths of CameraMotion: which screen region the picture must fill and where
// the camera goes to make a world rectangle fill it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

struct CameraRegions {
    glm::vec2 playLower{0.0f}, playUpper{1.0f};
    glm::vec2 completedLower{0.0f}, completedUpper{1.0f};
};

// Anchored corner positions of the UI layout (canvas units). p1 is anchored to the canvas's
// lower-left corner and p2 to its upper-right corner; p3, p4 sit inside the result card's
// picture window, whose local scale and offset from the canvas centre are given.
struct CameraLayout {
    glm::vec2 canvasSize{1080.0f, 1920.0f};
    glm::vec2 p1{0.0f}, p2{0.0f};
    glm::vec2 p3{0.0f}, p4{0.0f};
    glm::vec2 captureScale{1.0f};
    glm::vec2 captureOffset{0.0f};
};

CameraRegions ComputeCameraRegions(const CameraLayout& layout);

struct CameraLimits {
    float minOrthographicSize = 20.0f;
    float maxOrthographicSize = 120.0f;
    float maxHorizontalTranslate = 40.0f;
    float maxVerticalTranslate = 40.0f;
};

struct CameraState {
    glm::vec3 localPosition{0.0f, 0.0f, -10.0f};  // the rig has no parent: local is world
    float orthographicSize = 50.0f;
    float aspect = 9.0f / 16.0f;    // view width / height
    glm::ivec2 screen{1080, 1920};  // pixels
};

// The view in world units: (2 × size × aspect, 2 × size).
glm::vec2 CameraViewSize(const CameraState& camera);
// The world rectangle of the play or completed region.
void CameraBoundPoints(const CameraState& camera, const CameraRegions& regions, bool playState,
                       glm::vec2& lower, glm::vec2& upper);

enum class CameraFinish { UprightQuick, GalleryResult, PictureResult };

struct CameraFitPlan {
    float orthographicSize = 0.0f;  // size to animate to (or the size set at once)
    glm::vec3 localPosition{0.0f};
    bool animate = false;  // false: set at once, no size animation
    CameraFinish finish = CameraFinish::UprightQuick;
};

// Frames the rectangle (centre, size) in the play region (`playState`) or beside the
// result card. Gallery fits ignore the translation limits.
CameraFitPlan PlanCameraFit(const CameraState& camera, const CameraRegions& regions,
                            const CameraLimits& limits, glm::vec2 center, glm::vec2 size, bool playState,
                            float duration, bool isGallery);

// Longer over shorter screen side; 1.6 or less counts as a square-ish (tablet) screen.
float ScreenRatio(glm::ivec2 screen);
constexpr float SQUARE_SCREEN_RATIO = 1.6f;
constexpr float RESULT_SIZE_SQUARE_SCREEN = 190.0f;
constexpr float RESULT_SIZE_GALLERY = 340.0f;
constexpr float RESULT_CAMERA_X = 58.0f;
constexpr float RESULT_GALLERY_CAMERA_Y = -15.0f;
constexpr float RESULT_TILT_DEGREES = 5.0f;

}  // namespace game
