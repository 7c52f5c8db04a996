// Runs the real game from its boot scene, headless and at a coarse fixed step: first and later
// launches, and a settings script whose switch reaches the preference store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The game is launched as a child process and checked through its debug log and stored
// preferences. Launch turns game seconds into a frame count, Write places a config or script in
// the test's scratch folder, and Has searches the log. Launches within a test share one data
// folder, so their order matters: the game treats the second differently from the first.
const std::string TRACETINT = std::string(TT_BINARY_DIR) + "/bin/tracetint";

class MenusRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
    }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = dir / name;
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and closed before a child process opens the file.
        std::ofstream(file) << text;
        return file;
    }
    // A launch of `seconds` game time at 10 frames a second.
    tt::testing::ProcessResult Launch(double seconds, std::vector<std::string> extra = {}) {
        // Launch(10.0) passes --frames 100, which at 0.1 s a frame is 10 s; the cast drops any
        // fraction of a frame. The debug level is needed because the tests look for "Event" lines.
        std::vector<std::string> arguments{TRACETINT,    "--headless", "--fixed-dt",  "0.1",
                                           "--frames",   std::to_string(static_cast<int>(seconds * 10)),
                                           "--data-dir", (dir / "data").string(), "--log-level", "debug"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return tt::testing::RunProcess(arguments, {.environment = {"SDL_AUDIODRIVER=dummy"}});
    }
    static bool Has(const std::string& output, const std::string& text) {
        return output.find(text) != std::string::npos;
    }

    tt_test::ScratchFolder scratch_{"tracetint_menus"};
    fs::path dir;
};

TEST_F(MenusRunTest, FirstLaunchStaysOnTheMenuWhenTheRemoteSwitchSaysSoAndTheSecondAsksForTheAppOpenAd) {
    const fs::path remote = Write("remote.json", R"({"modetesting":2})");
    const auto first = Launch(10.0, {"--remote-config", remote.string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first.output, "Event SetLevelIcon")) << first.output;
    EXPECT_FALSE(Has(first.output, "Event PlayDrawingMode"));
    EXPECT_FALSE(Has(first.output, "first_play_open_ad"));

    // The data folder still holds the first launch's state, which makes this launch 2. The remote
    // config is not passed again.
    const auto second = Launch(10.0);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto icon = second.output.find("Event SetLevelIcon");
    const auto ad = second.output.find("Ads: app-open requested at \"first_play_open_ad\"");
    // This must come before the comparison: npos is the largest size_t, so a missing ad would pass
    // as later than the icon. A missing icon needs no check of its own, as npos then fails
    // EXPECT_LT.
    ASSERT_NE(ad, std::string::npos) << second.output;
    EXPECT_LT(icon, ad) << "the menu refreshes its icon before the ad";
    EXPECT_TRUE(Has(second.output, "Attribution launch 2"));
}

TEST_F(MenusRunTest, MusicSwitchedOffInSettingsIsStoredWhenTheGameQuits) {
    const fs::path script = Write("settings.json", R"([
        {"at": 9.5, "do": "click", "target": "SettingsButton"},
        {"do": "wait", "seconds": 0.5},
        {"do": "click", "target": "MusicToggle"},
        {"do": "wait", "seconds": 0.2}
    ])");
    // The steps start at 9.5 s and their waits add 0.7 s, which fits well within these 300 frames.
    const auto run = Launch(30.0, {"--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The value is read by a separate process after the game has exited, so it must have reached
    // storage and not just memory.
    const auto music =
        tt::testing::RunProcess({TRACETINT, "prefs", "get", "music", "--data-dir", (dir / "data").string()});
    EXPECT_EQ(music.output, "0\n");
}

TEST_F(MenusRunTest, TheMenuBotPlaysALevelFromTheMenuAndVisitsSettings) {
    ASSERT_EQ(Launch(10.0).exitCode, 0);  // the first launch; the bot starts from the second
    // Launch is not used here because it sets a frame limit; this run has none and ends when the
    // bot is done.
    const auto run = tt::testing::RunProcess({TRACETINT, "--headless", "--fixed-dt", "0.0333", "--seed", "1",
                                              "--autoplay", "menu", "--data-dir", (dir / "data").string(),
                                              "--log-level", "debug"},
                                             {.environment = {"SDL_AUDIODRIVER=dummy"}});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Only the presence of each step is checked, not the order.
    for (const char* step : {"Event PlayDrawingMode", "Autoplay taps \"NextButton\"", "Event BackToMenuFromDrawing",
                             "Event Setting", "Autoplay taps \"SettingsCloseButton\""})
        EXPECT_TRUE(Has(run.output, step)) << step;
}

}  // namespace
