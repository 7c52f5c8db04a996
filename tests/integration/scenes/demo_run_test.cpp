// Runs the real tracetint binary headless: the scripted demo, bad scripts, and stopping on SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/storage/png_codec.h"
#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string TRACETINT = std::string(TT_BINARY_DIR) + "/bin/tracetint";

using tt::testing::ProcessResult;
const tt::testing::ProcessOptions QUIET_AUDIO{.environment = {"SDL_AUDIODRIVER=dummy"}};

// These runs play the engine demo, not the game's boot scene.
ProcessResult RunTracetint(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {TRACETINT, "--scene", "demo"});
    return tt::testing::RunProcess(arguments, QUIET_AUDIO);
}

class DemoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
    }
    std::vector<std::string> Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.end(), {"--data-dir", (dir / "data").string()});
        return arguments;
    }

    tt_test::ScratchFolder scratch_{"tracetint_demo"};
    fs::path dir;
};

// Colour at a PNG pixel (rows top to bottom).
std::array<int, 3> At(const tt::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

TEST_F(DemoRunTest, ScriptedDemoRunWritesScreenshotsShowingTheDemo) {
    const ProcessResult run = RunTracetint(
        Run({"--headless", "--script", std::string(TT_SOURCE_DIR) + "/tests/integration/demo.json",
             "--screenshot-dir", (dir / "shots").string()}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Demo button clicked (1)"), std::string::npos) << run.output;

    const auto start = tt::LoadPng(dir / "shots" / "demo_start.png");
    const auto painting = tt::LoadPng(dir / "shots" / "demo_painting.png");
    const auto painted = tt::LoadPng(dir / "shots" / "demo_painted.png");
    ASSERT_TRUE(start && painting && painted);
    ASSERT_EQ(start->width, 540);
    ASSERT_EQ(start->height, 960);

    // The paper card in the middle is blank at first; the scripted ring (canvas centre (540, 980),
    // radii 300 × 250) is painted orange on its right-hand side afterwards.
    const auto blank = At(*start, 420, 470);
    EXPECT_GT(blank[0], 240);
    EXPECT_GT(blank[1], 240);
    EXPECT_GT(blank[2], 240);
    const auto ring = At(*painted, 420, 470);
    EXPECT_GT(ring[0], 200) << "orange";
    EXPECT_LT(ring[2], 120) << "orange";

    // The wavy stroke draws itself on over time: a point a third of the way along is still only the
    // pale guide at the start, and dark by the middle of the first brush stroke.
    const auto guide = At(*start, 205, 760);
    const auto drawn = At(*painting, 205, 760);
    EXPECT_GT(guide[0], 150) << "pale guide";
    EXPECT_LT(drawn[0], 90) << "dark stroke";

    // The sky-blue button at the bottom centre.
    const auto button = At(*painted, 200, 845);
    EXPECT_LT(button[0], 120);
    EXPECT_GT(button[2], 220);
}

TEST_F(DemoRunTest, DragAndHoldStepsPaintLikeAFinger) {
    const ProcessResult run = RunTracetint(
        Run({"--headless", "--script", std::string(TT_SOURCE_DIR) + "/tests/integration/demo_gestures.json",
             "--screenshot-dir", (dir / "shots").string()}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dragging = tt::LoadPng(dir / "shots" / "dragging.png");
    const auto dragged = tt::LoadPng(dir / "shots" / "dragged.png");
    ASSERT_TRUE(dragging && dragged);
    auto painted = [](const std::array<int, 3>& c) { return c[0] > 200 && c[2] < 150; };
    // The drag goes left to right across the card (screen y 470) in 0.6 s: half of it is painted
    // at 0.3 s, all of it after the lift; the hold below leaves one dab.
    EXPECT_TRUE(painted(At(*dragging, 200, 470)));
    EXPECT_FALSE(painted(At(*dragging, 400, 470)));
    EXPECT_TRUE(painted(At(*dragged, 400, 470)));
    EXPECT_TRUE(painted(At(*dragged, 270, 610)));
    EXPECT_FALSE(painted(At(*dragged, 270, 540)));
}

TEST_F(DemoRunTest, BadScriptStopsWithOneLineAndAFailureCode) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case c : {Case{"[{\"do\": \"fly\"}]", "unknown \"do\""},
                         Case{"[{\"do\": \"click\", \"target\": \"NoSuchButton\"}]", "NoSuchButton"}}) {
        const fs::path file = dir / "bad.json";
        std::ofstream(file) << c.script;
        const ProcessResult run =
            RunTracetint(Run({"--headless", "--frames", "30", "--script", file.string()}));
        EXPECT_NE(run.exitCode, 0) << c.script;
        const auto line = run.output.find("tracetint: ");
        ASSERT_NE(line, std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.message, line), std::string::npos) << run.output;
    }
}

TEST_F(DemoRunTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path script = dir / "shot.json";
    std::ofstream(script) << R"([{"do": "screenshot", "name": "frame"}])";
    std::ofstream(dir / "not-a-folder") << "a file where the folder should be";
    const ProcessResult run = RunTracetint(Run(
        {"--headless", "--script", script.string(), "--screenshot-dir", (dir / "not-a-folder").string()}));
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Cannot save the screenshot"), std::string::npos) << run.output;
}

TEST_F(DemoRunTest, HelpListsEveryOption) {
    const ProcessResult run = RunTracetint({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* option :
         {"--headless", "--frames", "--fixed-dt", "--seed", "--script", "--screenshot-dir", "--data-dir",
          "--content-dir", "--log-level", "--remote-config", "--remote-config-throttled", "prefs"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option << " missing from\n" << run.output;
}

TEST_F(DemoRunTest, SeedIsTheOneAskedForOrAFreshOneEachLaunch) {
    auto seedOf = [this](const std::vector<std::string>& arguments) {
        std::vector<std::string> args{"--headless", "--frames", "1"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        const ProcessResult run = RunTracetint(Run(args));
        const auto at = run.output.find("Random seed ");
        EXPECT_NE(at, std::string::npos) << run.output;
        return at == std::string::npos ? std::string()
                                       : run.output.substr(at, run.output.find('\n', at) - at);
    };
    EXPECT_EQ(seedOf({"--seed", "42"}), "Random seed 42");
    EXPECT_NE(seedOf({}), seedOf({}));
}

TEST_F(DemoRunTest, LogLevelChoosesTheLinesShown) {
    struct Case {
        const char* level;
        bool debug, info;
    };
    for (const Case c : {Case{"trace", true, true}, Case{"debug", true, true}, Case{"info", false, true},
                         Case{"warn", false, false}, Case{"error", false, false}}) {
        const ProcessResult run = RunTracetint(Run({"--headless", "--frames", "2", "--log-level", c.level}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[debug] ") != std::string::npos, c.debug) << c.level << "\n" << run.output;
        EXPECT_EQ(run.output.find("Random seed") != std::string::npos, c.info) << c.level << "\n"
                                                                               << run.output;
    }
    const ProcessResult normal = RunTracetint(Run({"--headless", "--frames", "2"}));
    EXPECT_EQ(normal.output.find("[debug] "), std::string::npos) << "info by default\n" << normal.output;
    EXPECT_NE(RunTracetint(Run({"--headless", "--frames", "2", "--log-level", "loud"})).exitCode, 0);
}

// A first launch of the game (the boot scene) leaves the loading screen by posting PlayDrawingMode,
// within the 8 s of its bar and at most 20 s of waits: 112 frames of a quarter second.
TEST_F(DemoRunTest, DebugLogShowsEveryBusPostByName) {
    const ProcessResult run = tt::testing::RunProcess(
        Run({TRACETINT, "--headless", "--fixed-dt", "0.25", "--frames", "160", "--log-level", "debug"}),
        QUIET_AUDIO);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[debug] Event PlayDrawingMode\n"), std::string::npos) << run.output;
}

TEST_F(DemoRunTest, FindsTheBuiltContentWithoutBeingTold) {
    const ProcessResult run = RunTracetint(Run({"--headless", "--frames", "2", "--log-level", "debug"}));
    const std::string content = (fs::path(TT_BINARY_DIR) / "content").lexically_normal().string();
    EXPECT_NE(run.output.find("Content root " + content + "\n"), std::string::npos) << run.output;
    const ProcessResult told = RunTracetint(Run(
        {"--headless", "--frames", "2", "--log-level", "debug", "--content-dir", (dir / "mine").string()}));
    EXPECT_NE(told.output.find("Content root " + (dir / "mine").string() + "\n"), std::string::npos)
        << told.output;
}

TEST_F(DemoRunTest, RunsWithoutContentAndStopsAfterItsFrames) {
    const ProcessResult run = RunTracetint(
        Run({"--headless", "--frames", "3", "--content-dir", (dir / "no-such-content").string()}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(DemoRunTest, SigtermEndsTheRunCleanly) {
    const fs::path log = dir / "out.log";
    auto child = tt::testing::ChildProcess::Start(
        {TRACETINT, "--scene", "demo", "--headless", "--data-dir", (dir / "data").string()},
        {.environment = {"SDL_AUDIODRIVER=dummy"}, .stdoutFile = log});
    // Wait until the loop runs (the first frames log nothing; give it a moment to open the context).
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(child.Signal(SIGTERM));
    const ProcessResult run = child.Wait();
    ASSERT_TRUE(run.exited()) << "killed instead of exiting";
    EXPECT_EQ(run.exitCode, 0);
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(output.find("Application quit"), std::string::npos) << output;
}

}  // namespace
