// Runs the real tracetint binary headless: the scripted demo, bad scripts, and stopping on SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/storage/png_codec.h"

namespace {

namespace fs = std::filesystem;

const std::string TRACETINT = std::string(TT_BINARY_DIR) + "/bin/tracetint";

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

RunResult RunTracetint(const std::string& arguments) {
    RunResult result;
    // These runs check the app shell on the engine demo scene.
    const std::string command = "SDL_AUDIODRIVER=dummy " + TRACETINT + " --scene demo " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class DemoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tracetint_demo_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string DataArgs() const { return "--data-dir " + (dir / "data").string(); }

    fs::path dir;
};

// Colour at a PNG pixel (rows top to bottom).
std::array<int, 3> At(const tt::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

TEST_F(DemoRunTest, ScriptedDemoRunWritesScreenshotsShowingTheDemo) {
    const RunResult run =
        RunTracetint("--headless --script " + std::string(TT_SOURCE_DIR) + "/tests/integration/demo.json" +
                     " --screenshot-dir " + (dir / "shots").string() + " " + DataArgs());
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

TEST_F(DemoRunTest, BadScriptStopsWithOneLineAndAFailureCode) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case c : {Case{"[{\"do\": \"fly\"}]", "unknown \"do\""},
                         Case{"[{\"do\": \"click\", \"target\": \"NoSuchButton\"}]", "NoSuchButton"}}) {
        const fs::path file = dir / "bad.json";
        std::ofstream(file) << c.script;
        const RunResult run =
            RunTracetint("--headless --frames 30 --script " + file.string() + " " + DataArgs());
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
    const RunResult run = RunTracetint("--headless --script " + script.string() + " --screenshot-dir " +
                                       (dir / "not-a-folder").string() + " " + DataArgs());
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Cannot save the screenshot"), std::string::npos) << run.output;
}

TEST_F(DemoRunTest, HelpListsEveryOption) {
    const RunResult run = RunTracetint("--help");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* option :
         {"--headless", "--frames", "--fixed-dt", "--seed", "--script", "--screenshot-dir", "--data-dir",
          "--content-dir", "--remote-config", "--remote-config-throttled", "--preview-level",
          "--preview-gallery", "prefs"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option << " missing from\n" << run.output;
}

TEST_F(DemoRunTest, SeedIsTheOneAskedForOrAFreshOneEachLaunch) {
    auto seedOf = [this](const std::string& arguments) {
        const RunResult run = RunTracetint("--headless --frames 1 " + arguments + " " + DataArgs());
        const auto at = run.output.find("Random seed ");
        EXPECT_NE(at, std::string::npos) << run.output;
        return at == std::string::npos ? std::string() : run.output.substr(at, run.output.find('\n', at) - at);
    };
    EXPECT_EQ(seedOf("--seed 42"), "Random seed 42");
    EXPECT_NE(seedOf(""), seedOf(""));
}

TEST_F(DemoRunTest, RunsWithoutContentAndStopsAfterItsFrames) {
    const RunResult run = RunTracetint("--headless --frames 3 --content-dir " +
                                       (dir / "no-such-content").string() + " " + DataArgs());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(DemoRunTest, SigtermEndsTheRunCleanly) {
    const std::string log = (dir / "out.log").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen(log.c_str(), "w", stdout);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string data = (dir / "data").string();
        execl(TRACETINT.c_str(), "tracetint", "--headless", "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    // Wait until the loop runs (the first frames log nothing; give it a moment to open the context).
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed instead of exiting";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(output.find("Application quit"), std::string::npos) << output;
}

}  // namespace
