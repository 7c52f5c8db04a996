// Runs the real tracetint binary with the mini-game bots: wins are saved, the quiz resumes after a
// relaunch, and a wrong move only plays the failure sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string TRACETINT = std::string(TT_BINARY_DIR) + "/bin/tracetint";
const std::string CONTENT = std::string(TT_BINARY_DIR) + "/content";

class MiniGameAutoplay : public ::testing::Test {
protected:
    void SetUp() override {
        data = scratch_.path();
        // A first launch stays on the menu with the mini-game tabs shown.
        std::ofstream(data / "remote.json") << R"({"modetesting": 2})";
    }

    // A bot run from the start of the game (loading screen, main menu, the mini-game's tab); game time
    // runs three times faster per frame than usual to keep the test short.
    tt::testing::ProcessResult Autoplay(const std::string& mode) const {
        return tt::testing::RunProcess(
            {TRACETINT, "--headless", "--fixed-dt", "0.05", "--seed", "7", "--autoplay", mode,
             "--remote-config", (data / "remote.json").string(), "--data-dir", (data / "profile").string(),
             "--content-dir", CONTENT},
            {.environment = {"SDL_AUDIODRIVER=dummy"}});
    }
    std::string Pref(const std::string& key) const {
        auto run = tt::testing::RunProcess(
            {TRACETINT, "prefs", "get", key, "--data-dir", (data / "profile").string()});
        while (!run.output.empty() && run.output.back() == '\n') run.output.pop_back();
        return run.output;
    }
    // The mini-game sounds of a run, in order ("fail success success ...").
    static std::string Sounds(const std::string& output) {
        static const std::regex SOUND(R"(Mini-game sound "([^"]+)\")");
        std::string sounds;
        for (std::sregex_iterator it(output.begin(), output.end(), SOUND), end; it != end; ++it)
            sounds += (sounds.empty() ? "" : " ") + (*it)[1].str();
        return sounds;
    }

    tt_test::ScratchFolder scratch_{"tracetint_minigames"};
    fs::path data;
};

TEST_F(MiniGameAutoplay, PuzzleWinsAreSavedUnderTheirKey) {
    const auto run = Autoplay("graft:2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(R"(Autoplay graft: 2 puzzles won, title "LEVEL 3")"), std::string::npos)
        << run.output;
    EXPECT_EQ(Pref("data"), R"({"level":2,"levelall":2})");
    // The wrong drop first, then the first puzzle's three pieces, the last one completing it.
    EXPECT_TRUE(Sounds(run.output).starts_with("fail success success success good win success"))
        << Sounds(run.output);
}

TEST_F(MiniGameAutoplay, TheQuizResumesAtTheNextWordAfterARelaunch) {
    const auto first = Autoplay("quiz:3");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A wrong tap only sounds: the three letters of "cat" still take three right taps.
    EXPECT_EQ(Sounds(first.output),
              "fail success success success cat win success success success dog win "
              "success success success sun win");
    EXPECT_EQ(Pref("data_english"), R"({"level":3,"levelall":3})");
    EXPECT_EQ(Pref("data"), R"(no preference named "data")") << "the puzzle's progress is not touched";

    const auto second = Autoplay("quiz:1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(Sounds(second.output).find("bus"), std::string::npos) << "the fourth word";
    EXPECT_NE(second.output.find(R"(title "LEVEL 5")"), std::string::npos) << second.output;
}

}  // namespace
