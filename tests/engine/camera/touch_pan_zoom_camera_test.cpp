// Touch pan and zoom: limits, pinch, wheel, drag and the tap test.
#include "engine/camera/touch_pan_zoom_camera.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"

namespace {

// On each axis the centre may go no nearer to a limit than half the view. With limits of 5 by 10
// and a half view of 2.5 by 5, x stays within 2.5 and y within 5 of the middle, so (9, -9) becomes
// (2.5, -5). An axis on which the view does not fit is pinned to the middle, independently of the
// other one.
TEST(ViewLimits, ViewsStayInsideAndCentredWhereTheyDoNotFit) {
    const tt::ViewLimits limits{{-5.0f, -10.0f}, {5.0f, 10.0f}};
    const struct {
        glm::vec2 center, half, expected;
    } cases[] = {
        {{3.0f, 2.0f}, {5.0f, 10.0f}, {0.0f, 0.0f}},   // the start view cannot move at all
        {{9.0f, -9.0f}, {2.5f, 5.0f}, {2.5f, -5.0f}},  // at half size: up to half the view aside
        {{1.0f, 1.0f}, {2.5f, 5.0f}, {1.0f, 1.0f}},
        {{4.0f, -7.0f}, {6.0f, 12.0f}, {0.0f, 0.0f}},  // larger than the limits: centred
        {{4.0f, 7.0f}, {6.0f, 5.0f}, {0.0f, 5.0f}},    // too wide only: centred sideways
    };
    for (const auto& c : cases)
        EXPECT_EQ(tt::ClampViewCenter(c.center, c.half, limits), c.expected) << c.center.x;
}

// A camera on a 500 by 1000 pixel screen that starts at orthographic size 10, which is half the
// view's height. One pixel is therefore 0.02 world units at the start and 0.01 at size 5. Tests
// inject touches or wheel steps, run frames, and read the camera and the collected taps.
class PanZoom : public ::testing::Test {
protected:
    void SetUp() override {
        tt::Screen::SetSize(500, 1000);
        // Input is shared by the whole process, so it is cleared here and again in TearDown to
        // keep touches from leaking between tests.
        tt::Input::Reset();
        tt::GameObject& object = tt::GameObject::Create("Main Camera");
        camera = object.AddComponent<tt::Camera>();
        zoom = object.AddComponent<tt::TouchPanZoomCamera>();
        zoom->Init({{-5, -5}, {5, 5}}, 10.0f, {0.0f, -1.0f, -10.0f});
        zoom->onTap.AddListener([this](glm::vec2 p) { taps.push_back(p); });
        // One frame runs without input, so a test's first touch does not share a frame with the
        // setup.
        Frame();
    }
    void TearDown() override { tt::Input::Reset(); }
    // Wraps the engine's tick in an input frame: events injected since the last call belong to
    // this tick. The default step makes 30 calls half a second.
    void Frame(double dt = 1.0 / 60.0) {
        tt::Input::BeginFrame();
        engine.Tick(dt);
        tt::Input::EndFrame();
    }
    // Leaves out z, which only sets the camera's distance from the picture.
    glm::vec2 Position() const { return glm::vec2(camera->transform().position()); }

    tt::Engine engine;
    // Both components belong to the game object made in SetUp; these pointers do not own them.
    tt::Camera* camera = nullptr;
    tt::TouchPanZoomCamera* zoom = nullptr;
    std::vector<glm::vec2> taps;
};

TEST_F(PanZoom, PinchZoomsAroundTheFingersWithinItsLimits) {
    EXPECT_EQ(Position(), glm::vec2(0.0f, -1.0f));
    tt::Input::InjectTouchDown(1, {200, 500});
    tt::Input::InjectTouchDown(2, {300, 500});
    Frame();
    tt::Input::InjectTouchMove(1, {150, 500});
    tt::Input::InjectTouchMove(2, {350, 500});
    Frame();
    // The distance grows from 100 to 200 px, so the size shrinks from 10 to 10 * 100 / 200 = 5.
    EXPECT_NEAR(camera->orthographicSize, 5.0f, 1e-4f);  // fingers twice as far apart
    // Spreads the fingers until they are 725 px apart. By distance alone the size would fall to
    // about 1.4, but it has to stop at the minimum.
    for (int i = 0; i < 5; ++i) {
        tt::Input::InjectTouchMove(1, {150.0f - 25 * (i + 1), 500});
        tt::Input::InjectTouchMove(2, {350.0f + 80 * (i + 1), 500});
        Frame();
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize, zoom->minOrthographicSize());
    tt::Input::InjectTouchUp(1, {50, 500});
    tt::Input::InjectTouchUp(2, {450, 500});
    Frame();
    // A second frame after the lift lets a late tap show up before the check that a pinch gives
    // none.
    Frame();
    EXPECT_TRUE(taps.empty());

    // The wheel zooms out again, never past the start size, and the view returns to the start.
    tt::Input::InjectMouseMove({250, 500});
    // Far more wheel than needed, so the result depends on the upper limit and not on the size of
    // a wheel step.
    tt::Input::InjectWheel(-50.0f);
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    EXPECT_EQ(Position(), glm::vec2(0.0f, -1.0f));
}

TEST_F(PanZoom, WheelZoomKeepsThePointUnderThePointer) {
    // Away from the screen's centre at (250, 500), where a zoom around the centre would visibly
    // shift the point.
    const glm::vec2 pointer{400, 800};
    const glm::vec3 before = camera->ScreenToWorldPoint({pointer, 0.0f});
    tt::Input::InjectMouseMove(pointer);
    tt::Input::InjectWheel(3.0f);
    Frame();
    // Proves that a zoom took place; without one the point below would stay put anyway.
    EXPECT_LT(camera->orthographicSize, 10.0f);
    const glm::vec3 after = camera->ScreenToWorldPoint({pointer, 0.0f});
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST_F(PanZoom, OneFingerDragPansAndIsNoTap) {
    // Zooms in first, because the view needs room inside its limits before it can be moved.
    zoom->ZoomAround({250, 500}, 5.0f);
    const glm::vec2 start = Position();
    tt::Input::InjectTouchDown(1, {250, 500});
    Frame();
    // Five steps of 20 px make 100 px, or 1 world unit at this size. The check below asks for only
    // half of that.
    for (int i = 1; i <= 5; ++i) {
        tt::Input::InjectTouchMove(1, {250.0f + 20 * i, 500});
        Frame();
    }
    tt::Input::InjectTouchUp(1, {350, 500});
    Frame();
    // Finger right: the picture follows it, the camera moves left (0.01 world units a pixel).
    EXPECT_LT(Position().x, start.x - 0.5f);
    EXPECT_TRUE(taps.empty());
}

TEST_F(PanZoom, TapsAreShortAndSmallAndNotOnTheInterface) {
    // The cases lie on both sides of the tap limits: 39 px of travel still counts, 60 px does not,
    // and neither does a still finger held for half a second.
    const struct {
        const char* name;
        glm::vec2 end;
        int frames;
        bool tap;
    } cases[] = {
        {"quick tap", {255, 505}, 2, true},
        {"moved 39 px", {289, 500}, 2, true},
        {"moved 60 px", {310, 500}, 2, false},
        {"held 0.5 s", {250, 500}, 30, false},
    };
    for (const auto& c : cases) {
        taps.clear();
        tt::Input::InjectTouchDown(1, {250, 500});
        Frame();
        // The finger is down for frames + 1 ticks before it lifts, one of them after the move.
        // That is 3 ticks or 0.05 s for the short cases, and 31 ticks or about 0.52 s for the long
        // one.
        for (int i = 1; i < c.frames; ++i) Frame();
        tt::Input::InjectTouchMove(1, c.end);
        Frame();
        tt::Input::InjectTouchUp(1, c.end);
        Frame();
        Frame();
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u) << c.name;
    }

    tt::GameObject& canvasObject = tt::GameObject::Create("Canvas");
    canvasObject.AddComponent<tt::RectTransform>();
    canvasObject.AddComponent<tt::Canvas>();
    // The image stretches over the whole canvas and takes raycasts, so the touch below lands on
    // the interface. Without the image, the same short and still touch would count as a tap.
    tt::ui::BuildImage(engine.scenes().activeScene(), canvasObject.transform(),
                       {.name = "Bar", .rect = tt::ui::Stretch(), .raycastTarget = true});
    // The new canvas gets a frame of its own before it is touched.
    Frame();
    taps.clear();
    tt::Input::InjectTouchDown(1, {250, 500});
    Frame();
    tt::Input::InjectTouchUp(1, {250, 500});
    Frame();
    EXPECT_TRUE(taps.empty());
}

}  // namespace

namespace {

// A press, a long move and a lift that all arrive before one frame: a drag, not a tap.
TEST_F(PanZoom, AFlickBetweenTwoFramesIsADrag) {
    zoom->ZoomAround({250, 500}, 5.0f);
    const glm::vec2 start = Position();
    // All three events fall into the same input frame, so no tick ever sees the finger resting on
    // the screen. The 100 px of travel must still be noticed, both to rule out a tap and to move
    // the view.
    tt::Input::InjectTouchDown(1, {250, 500});
    tt::Input::InjectTouchMove(1, {350, 500});
    tt::Input::InjectTouchUp(1, {350, 500});
    Frame();
    // Further frames give a wrongly reported tap time to appear.
    Frame();
    Frame();
    EXPECT_TRUE(taps.empty());
    // Only the direction is checked: the finger went right, so the camera goes left.
    EXPECT_LT(Position().x, start.x);
}

}  // namespace
