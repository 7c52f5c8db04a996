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
    EXPECT_EQ(times, (std::vector<double>{1.0, 1.0, 1.5, 1.5, 1.5, 3.0, 3.0}));
    EXPECT_EQ(script->steps[1].space, ScriptSpace::World);
    EXPECT_EQ(script->steps[0].space, ScriptSpace::Canvas);
    EXPECT_EQ(script->steps[5].target, "PlayButton");
    EXPECT_EQ(script->steps[6].key, Key::Back);
}

TEST(InputScript, BadScriptsAreRefusedWithTheStepNamed) {
    struct Case {
        const char* json;
        const char* expected;  // part of the one-line error
    };
    for (const Case c : {
             Case{"{not json", "not valid JSON"},
             Case{R"({"do": "down"})", "JSON list"},
             Case{R"([{"do": "jump"}])", "step 1 has an unknown \"do\""},
             Case{R"([{"do": "wait", "seconds": 1}, {"do": "down", "x": 1}])", "step 2 needs a number \"y\""},
             Case{R"([{"do": "down", "x": 1, "y": 2, "space": "moon"}])", "unknown \"space\""},
             Case{R"([{"do": "key", "key": "f13"}])", "unknown key"},
             Case{R"([{"do": "click"}])", "needs a text \"target\""},
             Case{R"([{"at": -1, "do": "wait", "seconds": 1}])", "\"at\""},
             Case{R"([{"do": "wait", "seconds": -2}])", "negative"},
             Case{R"([{"do": "screenshot", "name": "../escape"}])", "plain file name"},
             Case{R"([{"do": "screenshot", "name": "a/b"}])", "plain file name"},
             Case{R"([3])", "not an object"},
         }) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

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
        player.InjectDueSteps(time, shots);
        Input::EndFrame();
        Input::BeginFrame();
        return shots;
    }
};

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

    EXPECT_TRUE(Frame(player, 0.6).empty()) << "a lift is seen on its own frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 480));
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(Frame(player, 0.6), std::vector<std::string>{"after"});
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlayerTest, ClickPressesOnTheTargetAndReleasesOnTheNextFrame) {
    GameObject::Create("Camera").AddComponent<Camera>()->orthographicSize = 4.8f;  // 100 px per unit
    GameObject::Create("Ball").transform().SetPosition({1.0f, -2.0f, 0.0f});
    std::string error;
    auto script = InputScript::Parse(R"([{"do": "click", "target": "Ball"}])", error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script));
    Frame(player, 0.0);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 370.0f, 0.01f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 280.0f, 0.01f);
    Frame(player, 0.0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(player.finished());
}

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
    Frame(player, 0.0);
    ASSERT_TRUE(player.failure());
    EXPECT_NE(player.failure()->find("Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace tt
