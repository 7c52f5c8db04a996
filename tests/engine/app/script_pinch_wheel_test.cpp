// Script steps for a second finger and the mouse wheel.
#include <gtest/gtest.h>

#include "engine/app/input_script.h"
#include "engine/app/script_player.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace tt {
namespace {

// Fingers are told apart by "finger", which is 0 when left out. Canvas points are halved for this
// screen, the wheel's as well: (680, 960) becomes (340, 480) and (1080, 0) becomes (540, 0), while
// the wheel's 2.5 steps pass unscaled.
TEST(ScriptPinchAndWheel, SecondFingerAndWheelSteps) {
    Input::Reset();
    Screen::SetSize(540, 960);
    Engine engine;
    std::string error;
    auto script = InputScript::Parse(R"([
        {"do": "down", "x": 400, "y": 960},
        {"do": "down", "x": 680, "y": 960, "finger": 1},
        {"do": "wheel", "steps": 2.5, "x": 1080, "y": 0}
    ])",
                                     error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script));
    std::vector<std::string> shots;
    // One call plays all three steps, as two different fingers need not wait for each other.
    player.InjectDueSteps(0.0, shots);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(340, 480));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2.5f);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(540, 0));
    Input::Reset();

    // Finger 2 is out of range, and a wheel step needs its "steps".
    for (const char* bad :
         {R"([{"do": "down", "x": 1, "y": 1, "finger": 2}])", R"([{"do": "wheel", "x": 1, "y": 1}])"})
        EXPECT_FALSE(InputScript::Parse(bad, error)) << bad;
}

}  // namespace
}  // namespace tt
