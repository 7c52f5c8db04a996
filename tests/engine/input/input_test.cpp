/*
 * Injects raw touch, mouse, key, wheel and text events and checks what the polling side reports
 * frame by frame. Injected events stay pending until a frame boundary, so each test injects, calls
 * Frame and then reads. Input is static state, which is why the fixture resets it before and after
 * each test. Several tests pin the rule that a press and its release never share a frame, even
 * when both arrive together.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace tt {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // One frame boundary: the injected events become visible.
    static void Frame() {
        // The old frame must be closed before the next one opens, since one-frame states such as
        // Began or key-down are visible only between the two calls.
        Input::EndFrame();
        Input::BeginFrame();
    }
};

TEST_F(InputTest, TouchPhasesAdvanceFrameByFrame) {
    // The raw id 77 is the platform's; the reported fingerId is a small slot number starting at 0.
    Input::InjectTouchDown(77, {10, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::InjectTouchMove(77, {15, 18});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the new position minus the old: 15 - 10 = 5 and 18 - 20 = -2.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, -2));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(15, 18));

    Input::InjectTouchUp(77, {15, 18});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsBeganThenEnded) {
    Input::InjectTouchDown(1, {5, 5});
    Input::InjectTouchMove(1, {6, 5});
    // The release is held back one frame, so code that polls once a frame still sees the touch
    // begin.
    Input::InjectTouchUp(1, {6, 5});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, LiftAndTouchAgainWithinOneFrameIsANewTouch) {
    Input::InjectTouchDown(1, {5, 5});
    Frame();
    Frame();
    Input::InjectTouchUp(1, {5, 5});
    // Although the raw id is the same, the old touch first reports Ended, and the new one begins a
    // frame later at its own position.
    Input::InjectTouchDown(1, {50, 50});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 50));
}

TEST_F(InputTest, FingerIdsReuseTheSmallestFreeSlot) {
    Input::InjectTouchDown(100, {0, 0});
    Input::InjectTouchDown(200, {1, 1});
    Frame();
    // Slot 0 is free only after the Canceled frame has passed. Finger 300 then takes it, while
    // finger 200 keeps slot 1 throughout.
    Input::InjectTouchCancel(100);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    Input::InjectTouchDown(300, {2, 2});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(2, 2));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

TEST_F(InputTest, MouseActsAsFingerZeroUnlessARealTouchIsActive) {
    Input::InjectMouseMove({40, 50});
    Input::InjectMouseButton(MouseButton::Left, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(40, 50));

    Input::InjectMouseMove({42, 50});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

    Input::InjectMouseButton(MouseButton::Left, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // This frame lets the ended mouse finger disappear, so the count below starts from zero.
    Frame();

    Input::InjectTouchDown(9, {1, 1});
    Input::InjectMouseButton(MouseButton::Left, true);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1) << "a real finger suppresses the mouse finger";
}

TEST_F(InputTest, ClickWithinOneFrameKeepsDownAndUpInSeparateFrames) {
    Input::InjectMouseButton(MouseButton::Left, true);
    Input::InjectMouseButton(MouseButton::Left, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButtonUp(MouseButton::Left));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, KeysWheelAndTextLastOneFrame) {
    Input::InjectKey(KeyFromName("escape"), true);
    Input::InjectWheel(1.5f);
    // Wheel steps within a frame add up: 1.5 - 0.5 = 1.0.
    Input::InjectWheel(-0.5f);
    // The two escaped bytes are one UTF-8 character; text must pass through byte for byte.
    Input::InjectText("caf\xC3\xA9");
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetKey(Key::Back));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::inputString(), "caf\xC3\xA9");

    Frame();
    // Down state, wheel and text are gone after one frame, while the held state lasts because no
    // release was injected.
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::GetKey(Key::Back));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_TRUE(Input::inputString().empty());
}

TEST(KeyNames, KnownAndUnknown) {
    EXPECT_EQ(KeyFromName("back"), Key::Back);
    EXPECT_EQ(KeyFromName("return"), Key::Enter);
    // Key::Count stands for an unknown name, and asking for its state must give false instead of
    // reading past the real keys.
    EXPECT_EQ(KeyFromName("f13"), Key::Count);
    EXPECT_FALSE(Input::GetKeyDown(Key::Count));
}

}  // namespace
}  // namespace tt
