/*
 * Checks the arithmetic that frames a rectangle of the drawing inside a part of the screen.
 * ComputeCameraRegions turns anchored canvas corners into fractions of the screen, and
 * PlanCameraFit uses such fractions with the camera state and the limits to give a size, a
 * position, a finish and whether to animate. The plan is a plain value, so the tests need no
 * engine or scene. Each test starts from its own Fixture and changes only the field it is about.
 */
#include "game/drawing/camera_fit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A 10 × 20 view (size 10, aspect 0.5) at the origin whose play region is the middle half
// of the screen in both directions: the region is 5 × 10 world units.
struct Fixture {
    CameraState camera{{0.0f, 0.0f, -10.0f}, 10.0f, 0.5f, {1080, 2160}};
    // The second pair of corners is the completed region: 0.1 to 0.9 of a 10 × 20 view, which is 8
    // × 16 units.
    CameraRegions regions{{0.25f, 0.25f}, {0.75f, 0.75f}, {0.1f, 0.1f}, {0.9f, 0.9f}};
    // The last two values bound the camera's shift in x and y during play.
    CameraLimits limits{1.0f, 1000.0f, 20.0f, 20.0f};
};

TEST(CameraFit, RegionsComeFromTheAnchoredCorners) {
    CameraLayout layout;
    layout.canvasSize = {1000, 2000};
    layout.p1 = {100, 400};
    layout.p2 = {-100, -200};
    layout.p3 = {-200, -300};
    layout.p4 = {200, 300};
    layout.captureScale = {0.5f, 0.5f};
    layout.captureOffset = {100, 0};
    const CameraRegions r = ComputeCameraRegions(layout);
    // p1 is measured from the lower left corner and p2 from the upper right: (1000 − 100) / 1000 =
    // 0.9 and (2000 − 200) / 2000 = 0.9.
    EXPECT_EQ(r.playLower, glm::vec2(0.1f, 0.2f));
    EXPECT_EQ(r.playUpper, glm::vec2(0.9f, 0.9f));
    // p3 and p4 are measured from the canvas centre, scaled and then offset. For p3, (−200, −300)
    // × 0.5 + (100, 0) = (0, −150); from the centre (500, 1000) that is (500, 850), or (0.5,
    // 0.425) of the canvas.
    EXPECT_EQ(r.completedLower, glm::vec2(0.5f, 0.425f));
    EXPECT_EQ(r.completedUpper, glm::vec2(0.7f, 0.575f));
}

TEST(CameraFit, RectangleTwiceAsWideAsTheRegionDoublesTheSize) {
    Fixture f;
    const auto plan = PlanCameraFit(f.camera, f.regions, f.limits, {0, 0}, {10, 10}, true, 0.5f, false);
    // The rectangle is 10 wide against 5, a factor of 2, and 10 high against 10, a factor of 1.
    // The larger factor wins, so 10 becomes 20.
    EXPECT_FLOAT_EQ(plan.orthographicSize, 20.0f);
    EXPECT_TRUE(plan.animate);
    EXPECT_EQ(plan.finish, CameraFinish::UprightQuick);

    f.limits.maxOrthographicSize = 15.0f;
    EXPECT_FLOAT_EQ(
        PlanCameraFit(f.camera, f.regions, f.limits, {0, 0}, {10, 10}, true, 0.5f, false).orthographicSize,
        15.0f);
}

TEST(CameraFit, PlayShiftIsClampedExceptForGalleryFits) {
    Fixture f;
    struct Case {
        bool gallery;
        float expectedX;
    };
    // With limits of 20, the centre (30, −25) is pulled to (20, −20) in play, while a gallery fit
    // keeps it. The camera's own z of −10 stays in both cases.
    for (const Case& c : {Case{false, 20.0f}, Case{true, 30.0f}}) {
        const auto plan =
            PlanCameraFit(f.camera, f.regions, f.limits, {30, -25}, {5, 10}, true, 0.5f, c.gallery);
        EXPECT_FLOAT_EQ(plan.localPosition.x, c.expectedX) << c.gallery;
        EXPECT_FLOAT_EQ(plan.localPosition.y, c.gallery ? -25.0f : -20.0f);
        EXPECT_FLOAT_EQ(plan.localPosition.z, -10.0f);
    }
}

TEST(CameraFit, ResultCardSizeDependsOnTheScreenShape) {
    Fixture f;
    struct Case {
        glm::ivec2 screen;
        bool gallery;
        float size;
        CameraFinish finish;
    };
    // 1536 × 2048 has a ratio of 0.75 and gets 190 with or without the gallery flag, which then
    // changes only the finish. On the narrow 1080 × 2340 screen the gallery flag decides the size
    // too.
    for (const Case& c : {Case{{1536, 2048}, false, 190.0f, CameraFinish::PictureResult},
                          Case{{1536, 2048}, true, 190.0f, CameraFinish::GalleryResult},
                          Case{{1080, 2340}, true, RESULT_SIZE_GALLERY, CameraFinish::GalleryResult}}) {
        // Only the pixel size changes here; the aspect stays 0.5, so the completed region keeps
        // its 8 × 16 units.
        f.camera.screen = c.screen;
        const auto plan =
            PlanCameraFit(f.camera, f.regions, f.limits, {0, 0}, {8, 16}, false, 0.5f, c.gallery);
        EXPECT_FLOAT_EQ(plan.orthographicSize, c.size);
        EXPECT_EQ(plan.finish, c.finish);
    }
    f.camera.screen = {1080, 2340};
    // Not square-ish and not a gallery picture: the fitted size (the completed region is 8 × 16).
    EXPECT_FLOAT_EQ(
        PlanCameraFit(f.camera, f.regions, f.limits, {0, 0}, {8, 16}, false, 0.5f, false).orthographicSize,
        10.0f);
}

TEST(CameraFit, InstantFitSetsSizeAndPositionWithoutAnimation) {
    Fixture f;
    // A duration of zero is what turns the animation off. The 5 × 10 rectangle fills the play
    // region exactly, so the size stays 10 and only x and y move.
    const auto plan = PlanCameraFit(f.camera, f.regions, f.limits, {3, 4}, {5, 10}, true, 0.0f, false);
    EXPECT_FALSE(plan.animate);
    EXPECT_FLOAT_EQ(plan.orthographicSize, 10.0f);
    EXPECT_EQ(plan.localPosition, glm::vec3(3, 4, -10));
}

}  // namespace
}  // namespace game
