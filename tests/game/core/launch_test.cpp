// Runs the game headless, as a player's launches would, and reads back what it stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path GAME = fs::path(TT_BINARY_DIR) / "bin" / "tracetint";

using tt::testing::ProcessResult;

// Takes the arguments by value because the program path is put in front of them.
ProcessResult RunGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), GAME.string());
    return tt::testing::RunProcess(arguments);
}

// Runs the game as a child process, so launches within a test share nothing in memory. They pass
// the same data folder instead, which is how a second launch finds what the first one stored.
class LaunchTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GAME)) << GAME;
        dir = scratch_.path();
    }

    // Runs 120 frames without a window and expects a clean exit. A bad exit code is recorded but
    // does not stop the test, so the output can still be examined.
    ProcessResult Launch(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments{"--headless", "--frames", "120", "--data-dir", dir.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        ProcessResult run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }

    // Reads through the game's own prefs command and drops one trailing newline, so "1\n" compares
    // equal to "1". An absent key exits with 1 and would fail here; call RunGame directly to test
    // for absence.
    std::string Pref(const std::string& key) {
        ProcessResult run = RunGame({"prefs", "get", key, "--data-dir", dir.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        if (!run.output.empty() && run.output.back() == '\n') run.output.pop_back();
        return run.output;
    }

    // The ordered JSON type keeps the stored key order, which the first test compares. Text that
    // does not parse gives a discarded value instead of an exception.
    nlohmann::ordered_json Profile() {
        return nlohmann::ordered_json::parse(Pref("user_data"), nullptr, false);
    }

    tt_test::ScratchFolder scratch_{"found_launch"};
    fs::path dir;
};

TEST_F(LaunchTest, FirstLaunchStoresTheDefaultProfileAndTheSecondCountsASession) {
    Launch();
    const auto profile = Profile();
    // Has to stop the test on an unreadable profile, because the lines below index into it.
    ASSERT_TRUE(profile.is_object());
    std::vector<std::string> keys;
    for (const auto& item : profile.items()) keys.push_back(item.key());
    // The full list is compared in order, so adding, dropping or moving a profile field means
    // updating it here.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "hasGivenConsent", "userType", "name", "level", "levelEvent", "dayActive", "session",
                        "rated", "lastActiveTime", "currentPencil", "unlockSkinIndex", "isNotifySkin",
                        "unlockGalleryList", "completedGalleryList", "stepBeginGallery", "isGalleryMode",
                        "currentLevelGallery", "currentStepGallery", "isEventMode", "galleryDatas",
                        "skinPenDatas", "idCurrentLevelGallery", "idCurrentPen", "adsData", "tempData"}));
    EXPECT_EQ(profile["name"], "Me");
    EXPECT_EQ(profile["level"], 1);
    EXPECT_EQ(profile["levelEvent"], 1);
    EXPECT_EQ(profile["dayActive"], 1);
    EXPECT_EQ(profile["session"], 1);
    EXPECT_EQ(profile["idCurrentLevelGallery"], "santa");
    EXPECT_EQ(profile["idCurrentPen"], "normal");
    EXPECT_EQ(profile["tempData"], nlohmann::ordered_json::object());
    EXPECT_EQ(profile["adsData"].dump(),
              R"({"removedAds":false,"interstitialImpression":0,"rewardedImpression":0,"bannerImpresstion":0,)"
              R"("rewardedAdCounters":[]})");
    for (const char* key : {"music", "sound", "vibrate"}) EXPECT_EQ(Pref(key), "1") << key;

    Launch();
    // The second launch raises the session count, while dayActive stays at 1 as it does not count
    // launches.
    EXPECT_EQ(Profile()["session"], 2);
    EXPECT_EQ(Profile()["dayActive"], 1);
}

TEST_F(LaunchTest, FetchedRemoteValuesAreCachedAndSurviveAnOfflineLaunch) {
    const fs::path remote = dir / "remote.json";
    // The file sits in the data folder, but the game is told of it only by the option. The later
    // launch without the option therefore counts as offline although the file is still there.
    ASSERT_TRUE(tt::WriteTextFileAtomic(remote, R"({"levelRateData":"5|12","coloringShowAdStep":0})"));
    const ProcessResult online = Launch({"--remote-config", remote.string()});
    EXPECT_NE(online.output.find("Fetch completed successfully!"), std::string::npos) << online.output;
    EXPECT_EQ(Pref("levelRateData"), "5|12");
    // Zero is a real fetched value and must be stored, not treated as missing.
    EXPECT_EQ(Pref("coloringShowAdStep"), "0");
    // This key is not in the remote file, yet it is stored as well.
    EXPECT_EQ(Pref("interstitialAds_Interval"), "30");

    const ProcessResult offline = Launch();
    EXPECT_NE(offline.output.find("Fetch failed for unknown reason"), std::string::npos) << offline.output;
    EXPECT_EQ(Pref("levelRateData"), "5|12");
    EXPECT_EQ(Pref("coloringShowAdStep"), "0");
}

TEST_F(LaunchTest, AMissingRemoteSourceLogsTheFailureAndKeepsDefaults) {
    // Launch also expects exit code 0, so a failed fetch must not stop the game.
    const ProcessResult run = Launch({"--remote-config", (dir / "absent.json").string()});
    EXPECT_NE(run.output.find("Fetch encountered an error."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Fetch failed for unknown reason"), std::string::npos) << run.output;
    // Uses RunGame because failure is the expected result: the key was never stored, so the
    // command exits with 1 and its output names the key.
    const ProcessResult missing = RunGame({"prefs", "get", "coloringShowAdStep", "--data-dir", dir.string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("coloringShowAdStep"), std::string::npos);
}

}  // namespace
