// Parsing scripts, and playing them into the input model.
#include "engine/app/input_script.h"

#include <gtest/gtest.h>

#include "engine/app/script_player.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace tt {
namespace {

// A step without "at" takes the time reached so far, a wait moves that time on, and an "at" in the
// past cannot turn it back. Here the wait moves 1.0 to 1.5, the screenshot's 0.2 is ignored and
// the click jumps to 3.0.
TEST(InputScript, StepTimesFollowAtAndWait) {
    std::string error;
    const auto script = InputScript::Parse(R"([
        {"at": 1.0, "do": "down", "x": 10, "y": 20},
        {"do": "move", "x": 30, "y": 40, "space": "world"},
        {"do": "wait", "seconds": 0.5},
        {"do": "up", "x": 30, "y": 40, "space": "screen"},
        {"at": 0.2, "do": "screenshot", "name": "late-at_is.kept"},
        {"at": 3, "do": "click", "target": "PlayButton"},
        {"do": "key", "key": "back"}
    ])",
                                           error);
    ASSERT_TRUE(script) << error;
    std::vector<double> times;
    for (const auto& step : script->steps) times.push_back(step.time);
    // The wait stays in the list as a step of its own, stamped with its end, 1.5.
    EXPECT_EQ(times, (std::vector<double>{1.0, 1.0, 1.5, 1.5, 1.5, 3.0, 3.0}));
    EXPECT_EQ(script->steps[1].space, ScriptSpace::World);
    // The first step names no space, so this is the default.
    EXPECT_EQ(script->steps[0].space, ScriptSpace::Canvas);
    EXPECT_EQ(script->steps[5].target, "PlayButton");
    EXPECT_EQ(script->steps[6].key, Key::Back);
}

// Both gestures push the time on by their length, so the steps after them start once the finger is
// up. The hold's screenshots are given out of order to show that parsing sorts them.
TEST(InputScript, DragAndHoldKeepTheFingerDownForTheirSeconds) {
    std::string error;
    const auto script = InputScript::Parse(R"([
        {"at": 1.0, "do": "drag", "points": [[0, 0], [30, 40], [30, 0]], "seconds": 0.8, "space": "world"},
        {"do": "hold", "x": 5, "y": 6, "seconds": 2,
         "screenshots": [{"at": 1.5, "name": "late"}, {"at": 0.5, "name": "early"}]},
        {"do": "screenshot", "name": "after"}
    ])",
                                           error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 3u);
    const ScriptStep& drag = script->steps[0];
    EXPECT_EQ(drag.action, ScriptAction::Drag);
    EXPECT_EQ(drag.path, (std::vector<glm::vec2>{{0, 0}, {30, 40}, {30, 0}}));
    EXPECT_EQ(drag.space, ScriptSpace::World);
    const ScriptStep& hold = script->steps[1];
    EXPECT_EQ(hold.action, ScriptAction::Hold);
    EXPECT_EQ(hold.point, glm::vec2(5, 6));
    // The drag starts at 1.0 and lasts 0.8. Doubles are compared with a small tolerance because
    // such sums need not be exact.
    EXPECT_DOUBLE_EQ(hold.time, 1.8);
    ASSERT_EQ(hold.shots.size(), 2u);
    EXPECT_EQ(hold.shots[0].name, "early") << "in time order";
    // 1.8 plus the hold's 2 seconds.
    EXPECT_DOUBLE_EQ(script->steps[2].time, 3.8) << "after the lift";
}

// Each script breaks one rule, and the error must contain the given fragment, which keeps the test
// independent of the full wording.
TEST(InputScript, BadScriptsAreRefusedWithTheStepNamed) {
    struct Case {
        const char* json;
        const char* expected;  // part of the one-line error
    };
    // Steps are counted from 1, so a fault in the second entry reads "step 2". In the two cases
    // with control characters the JSON escape is decoded to a real line break or control code, and
    // the message must print it as an escape again.
    for (
        const Case c : {
            Case{"{not json", "not valid JSON"},
            Case{R"({"do": "down"})", "JSON list"},
            Case{R"([{"do": "jump"}])", "step 1 has an unknown \"do\""},
            Case{R"([{"do": "wait", "seconds": 1}, {"do": "down", "x": 1}])", "step 2 needs a number \"y\""},
            Case{R"([{"do": "down", "x": 1, "y": 2, "space": "moon"}])", "unknown \"space\""},
            Case{R"([{"do": "key", "key": "f13"}])", "unknown key"},
            Case{R"([{"do": "dow\n"}])", R"(unknown "do": "dow\n")"},
            Case{R"([{"do": "key", "key": "f1\r\u0001"}])", R"(unknown key "f1\r\x01")"},
            Case{R"([{"do": "click"}])", "needs a text \"target\""},
            Case{R"([{"at": -1, "do": "wait", "seconds": 1}])", "\"at\""},
            Case{R"([{"do": "wait", "seconds": -2}])", "negative"},
            Case{R"([{"do": "screenshot", "name": "../escape"}])", "plain file name"},
            Case{R"([{"do": "screenshot", "name": "a/b"}])", "plain file name"},
            Case{R"([3])", "not an object"},
            Case{R"([{"do": "network", "state": "maybe"}])", "\"on\" or \"off\""},
            Case{R"([{"do": "drag", "points": [[1, 2]], "seconds": 1}])", "at least two"},
            Case{R"([{"do": "drag", "points": "a", "seconds": 1}])", "at least two"},
            Case{R"([{"do": "drag", "points": [[1, 2], [3]], "seconds": 1}])", "not [x, y]"},
            Case{R"([{"do": "drag", "points": [[1, 2], [3, "4"]], "seconds": 1}])", "not [x, y]"},
            Case{R"([{"do": "drag", "points": [[1, 2], [3, 4]]}])", "needs a number \"seconds\""},
            Case{R"([{"do": "hold", "x": 1, "y": 2, "seconds": -1}])", "negative"},
            Case{R"([{"do": "hold", "x": 1, "seconds": 1}])", "needs a number \"y\""},
            Case{R"([{"do": "hold", "x": 1, "y": 2, "seconds": 1, "space": "moon"}])", "unknown \"space\""},
            Case{R"([{"do": "hold", "x": 1, "y": 2, "seconds": 1, "screenshots": [{"at": 2, "name": "a"}]}])",
                 "outside"},
            Case{
                R"([{"do": "hold", "x": 1, "y": 2, "seconds": 1, "screenshots": [{"at": 0, "name": "../a"}]}])",
                "plain file name"},
            Case{R"([{"do": "hold", "x": 1, "y": 2, "seconds": 1, "screenshots": {"at": 0}}])", "not a list"},
        }) {
        // A fresh string for each case, so an earlier message cannot satisfy a later check.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

// Input and Screen are global, so every test starts from a reset input and a known screen. At 540
// x 960 the screen is half the 1080 x 1920 canvas on both axes, so canvas points are halved.
class ScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::SetSize(540, 960);
    }
    void TearDown() override { Input::Reset(); }

    Engine engine;

    // Runs one frame of the player at `time`, as the app shell does.
    std::vector<std::string> Frame(ScriptPlayer& player, double time) {
        std::vector<std::string> shots;
        // Injected events become visible to the checks only at BeginFrame. EndFrame goes before it
        // to close the frame the previous call left open, so after this returns the test reads the
        // state of the new frame.
        player.InjectDueSteps(time, shots);
        Input::EndFrame();
        Input::BeginFrame();
        return shots;
    }
};

// The screenshot has no time of its own and inherits 0.6 from the lift, yet it has to wait one
// frame more.
TEST_F(ScriptPlayerTest, CanvasPointsAreScaledToTheScreenAndStepsWaitForTheirTime) {
    std::string error;
    auto script = InputScript::Parse(R"([
        {"at": 0.5, "do": "down", "x": 1080, "y": 1920},
        {"at": 0.6, "do": "up", "x": 540, "y": 960},
        {"do": "screenshot", "name": "after"}
    ])",
                                     error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script));

    Frame(player, 0.25);
    EXPECT_EQ(Input::touchCount(), 0) << "too early";
    Frame(player, 0.5);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(540, 960)) << "the canvas corner is the screen corner";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // Both the lift and the screenshot are due now, but only the lift is played, so game code can
    // see the Ended phase before anything else happens.
    EXPECT_TRUE(Frame(player, 0.6).empty()) << "a lift is seen on its own frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The canvas point (540, 960), halved.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 480));
    EXPECT_FALSE(player.finished());
    // The same time again: it was the frame, not the clock, that held the screenshot back.
    EXPECT_EQ(Frame(player, 0.6), std::vector<std::string>{"after"});
    EXPECT_TRUE(player.finished());
}

// A click names an object instead of a point, so the player has to project the object's world
// position through the camera.
TEST_F(ScriptPlayerTest, ClickPressesOnTheTargetAndReleasesOnTheNextFrame) {
    // The orthographic size is half the view's height: 9.6 units over 960 pixels.
    GameObject::Create("Camera").AddComponent<Camera>()->orthographicSize = 4.8f;  // 100 px per unit
    GameObject::Create("Ball").transform().SetPosition({1.0f, -2.0f, 0.0f});
    std::string error;
    auto script = InputScript::Parse(R"([{"do": "click", "target": "Ball"}])", error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script));
    Frame(player, 0.0);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The camera looks at the screen centre (270, 480). One unit right adds 100 to x, and two
    // units down take 200 from y, as y grows upwards: (370, 280).
    EXPECT_NEAR(Input::GetTouch(0).position.x, 370.0f, 0.01f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 280.0f, 0.01f);
    // The time stands still, so the release depends on the frame alone.
    Frame(player, 0.0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(player.finished());
}

// Parsing accepts a target that does not exist, because objects are looked up only when the click
// is played. The failure is then kept in the player for the caller to read.
TEST_F(ScriptPlayerTest, KeyPressIsReleasedOnTheNextFrameAndAMissingClickTargetFails) {
    std::string error;
    auto script =
        InputScript::Parse(R"([{"do": "key", "key": "back"}, {"do": "click", "target": "Nowhere"}])", error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script));
    Frame(player, 0.0);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    Frame(player, 0.0);
    EXPECT_TRUE(Input::GetKeyUp(Key::Back));
    // The key took two frames, one down and one up; the click has its turn on the third.
    Frame(player, 0.0);
    ASSERT_TRUE(player.failure());
    EXPECT_NE(player.failure()->find("Nowhere"), std::string::npos);
}

// The following press has no "at", so it is due at 0.5, the very moment of the lift, and must
// still not be merged with it.
TEST_F(ScriptPlayerTest, HoldRestsTheFingerForItsSecondsThenLifts) {
    std::string error;
    auto script = InputScript::Parse(R"([
        {"do": "hold", "x": 100, "y": 200, "seconds": 0.5, "space": "screen",
         "screenshots": [{"at": 0, "name": "pressed"}, {"at": 0.25, "name": "held"}]},
        {"do": "down", "x": 1, "y": 1, "space": "screen"}
    ])",
                                     error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script));
    constexpr double FRAME = 0.1;
    // A screenshot at 0 belongs to the frame of the press itself.
    EXPECT_EQ(Frame(player, 0.0), std::vector<std::string>{"pressed"});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    std::vector<std::string> shots;
    // Frames at 0.1 to 0.4, all within the hold. The screenshot at 0.25 is due from the frame at
    // 0.3 on and must be given once, not on each later frame.
    for (int frame = 1; frame < 5; ++frame) {
        for (auto& shot : Frame(player, frame * FRAME)) shots.push_back(shot);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "frame " << frame;
        // Screen space is used as it stands, without halving.
        EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));
    }
    EXPECT_EQ(shots, std::vector<std::string>{"held"});
    Frame(player, 5 * FRAME);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "lifted after 0.5 s";
    EXPECT_FALSE(player.finished());
    // One finger cannot end and begin in the same frame, so the press slips from 0.5 to this
    // frame.
    Frame(player, 6 * FRAME);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "the next press comes a frame later";
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(1, 1));
    EXPECT_TRUE(player.finished());
}

// Speed is even over the whole path, not per segment: the slanted part is 1000 units long and the
// vertical one 800, so they take 1.0 s and 0.8 s.
TEST_F(ScriptPlayerTest, DragMovesAlongThePathAtAnEvenSpeedAndLiftsAtItsEnd) {
    std::string error;
    // Canvas points: 1080 x 1920 lands on 540 x 960, so half of each.
    auto script = InputScript::Parse(R"([
        {"at": 0.5, "do": "drag", "points": [[0, 0], [600, 800], [600, 0]], "seconds": 1.8}
    ])",
                                     error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script));
    Frame(player, 0.0);
    EXPECT_EQ(Input::touchCount(), 0) << "waits for its time";
    Frame(player, 0.5);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(0, 0));
    struct Case {
        double time;
        glm::vec2 expected;  // screen pixels
    };
    // 1800 canvas units long, one per millisecond: the corner at 1.0 s, halfway down at 1.9 s.
    for (const Case c : {Case{0.8, {90, 120}}, Case{1.5, {300, 400}}, Case{1.9, {300, 200}}}) {
        // At 0.8 the drag has run 0.3 s, so 300 of the first 1000 units: (180, 240) on the canvas,
        // (90, 120) on the screen. At 1.9 it is 400 units past the corner: (600, 400), halved to
        // (300, 200).
        Frame(player, c.time);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved) << c.time;
        EXPECT_NEAR(Input::GetTouch(0).position.x, c.expected.x, 0.01f) << c.time;
        EXPECT_NEAR(Input::GetTouch(0).position.y, c.expected.y, 0.01f) << c.time;
    }
    // The start at 0.5 plus 1.8 seconds.
    Frame(player, 2.3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(300, 0)) << "lifted at the last point";
    EXPECT_TRUE(player.finished());
}

// The second argument is a fraction of the total length, here 20. The doubled first point makes a
// segment of length 0, which must not lead to a division by zero.
TEST(ScriptPlayer, PointAlongAPathSkipsRepeatedPoints) {
    const std::vector<glm::vec2> path{{0, 0}, {0, 0}, {10, 0}, {10, 10}};
    EXPECT_EQ(ScriptPlayer::PointAlong(path, 0.0f), glm::vec2(0, 0));
    EXPECT_EQ(ScriptPlayer::PointAlong(path, 0.25f), glm::vec2(5, 0));
    // 15 of 20 units: the first 10 reach the corner, the other 5 go up.
    EXPECT_EQ(ScriptPlayer::PointAlong(path, 0.75f), glm::vec2(10, 5));
    // Fractions above 1 stay at the last point.
    EXPECT_EQ(ScriptPlayer::PointAlong(path, 2.0f), glm::vec2(10, 10));
}

}  // namespace
}  // namespace tt
