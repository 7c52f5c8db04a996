// Runs the real tracetint binary headless on the game scene: autoplay through three drawing
// levels, a stuck run, and the scripted level 1 with its screenshots.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/storage/png_codec.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test starts the built program as a child process and judges it from outside, by its exit
// code, its captured text and the files it leaves behind. RunTracetint assembles the shell
// command, and Data points it at a folder inside the test's scratch directory. ReadFile and Count
// then tally events in the logs written there. That folder outlives a single run, so a later
// launch in the same test, such as the prefs query, sees what the earlier one saved.
const std::string TRACETINT = std::string(TT_BINARY_DIR) + "/bin/tracetint";
const std::string CONTENT = std::string(TT_BINARY_DIR) + "/content";

struct RunResult {
    // Remains -1 if the pipe cannot be opened, so a launch failure never looks like one of the
    // expected codes 0, 2 or 4.
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

RunResult RunTracetint(const std::string& arguments) {
    RunResult result;
    // popen in "r" mode captures stdout alone, so 2>&1 is needed to get error messages into output
    // too. The shell splits this string, so a space always separates arguments.
    const std::string command = "SDL_AUDIODRIVER=dummy " + TRACETINT + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    // The loop above reads to end of file first, since closing the pipe early could kill a child
    // that is still writing. pclose returns a wait status, not the exit code, hence the macros.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A file that cannot be opened yields an empty string, which makes the counts below 0 and fails
// the test.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Count(const std::string& text, const std::string& needle) {
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

class DrawingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
    }
    std::string Data() const { return " --data-dir " + (dir / "data").string(); }

    tt_test::ScratchFolder scratch_{"tracetint_drawing"};
    fs::path dir;
};

TEST_F(DrawingRunTest, AutoplayPlaysThreeLevelsAndTheProfileIsOnLevelFour) {
    const RunResult run =
        RunTracetint("--headless --fixed-dt 0.0333 --seed 1 --autoplay drawing:3 --content-dir " + CONTENT + Data());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string analytics = ReadFile(dir / "data" / "analytics.jsonl");
    // The closing quote in the needle keeps level 1 from also matching a level such as 10.
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(Count(analytics, "{\"event\":\"LevelStatus_End_" + std::to_string(level) + "\""), 1u) << level;
    // Next needs no interstitial on level 1; from level 2 on it asks for one (the first one is shown).
    const std::string ads = ReadFile(dir / "data" / "ads.jsonl");
    EXPECT_GE(Count(ads, "{\"call\":\"Show\",\"format\":\"interstitial\",\"network\":\"mediation\",\"placement\":\"next_level\""), 1u)
        << ads;
    EXPECT_EQ(Count(run.output, "[error]"), 0u) << run.output;

    const RunResult prefs = RunTracetint("prefs get user_data" + Data());
    ASSERT_EQ(prefs.exitCode, 0) << prefs.output;
    EXPECT_NE(prefs.output.find("\"level\":4"), std::string::npos) << prefs.output;
}

TEST_F(DrawingRunTest, AutoplayWithoutLevelsStopsAsStuck) {
    const RunResult run = RunTracetint("--headless --fixed-dt 0.1 --autoplay drawing:1 --content-dir " +
                              (dir / "missing").string() + Data());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("tracetint: autoplay stuck: no progress for 30 s"), std::string::npos) << run.output;
}

TEST_F(DrawingRunTest, UnknownAutoplayModeOrCountIsRefused) {
    // One case each for an unknown mode, a count of zero and a count that is not a number.
    for (const char* request : {"nope:3", "drawing:0", "drawing:x"}) {
        const RunResult run = RunTracetint(std::string("--headless --autoplay ") + request + Data());
        EXPECT_EQ(run.exitCode, 2) << request << run.output;
        EXPECT_NE(run.output.find("tracetint: "), std::string::npos) << request;
    }
}

TEST_F(DrawingRunTest, ScriptedLevelOneReachesTheResultCard) {
    const fs::path shots = dir / "shots";
    const RunResult run = RunTracetint("--headless --fixed-dt 0.0333 --seed 1 --script " + std::string(TT_SOURCE_DIR) +
                              "/tests/integration/drawing_level1.json --screenshot-dir " + shots.string() +
                              " --content-dir " + CONTENT + Data());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(ReadFile(dir / "data" / "analytics.jsonl"), "{\"event\":\"LevelStatus_End_1\""), 1u) << run.output;
    // These names must match the screenshots the script takes.
    for (const char* name : {"tracing", "colour_choice", "painting", "result"}) {
        std::string error;
        const auto image = tt::LoadPng(shots / (std::string(name) + ".png"), &error);
        ASSERT_TRUE(image) << name << ": " << error;
        EXPECT_GT(image->width, 0);
    }
}

}  // namespace
