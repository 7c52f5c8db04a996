// Kills a process that saves the profile in a loop at random moments, many times over, and checks
// after each kill that the store opens, "user_data" parses, and it matches the flush it came from.
// FOUND_KILL_ROUNDS sets the number of rounds (scripts/soak-prefs runs thousands).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/storage/prefs_store.h"
#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path HELPER = fs::path(TT_BINARY_DIR) / "bin" / "found_profile_save_loop";

int Rounds() {
    const char* text = std::getenv("FOUND_KILL_ROUNDS");
    return text ? std::max(1, std::atoi(text)) : 40;
}

TEST(ProfileKill, EveryKillLeavesTheLastOrAnEarlierFlush) {
    ASSERT_TRUE(fs::exists(HELPER)) << HELPER;
    // Two runs at once used to share one fixed folder and spoil each other's results.
    const tt_test::ScratchFolder dir("found_profile_kill_test");
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastLevel = 0;
    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The saver announces its first completed save with one line of output.
        auto saver = tt::testing::ChildProcess::Start({HELPER.string(), dir.path().string()});
        ASSERT_FALSE(saver.ReadOutput(1).empty()) << "the saver did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        saver.Signal(SIGKILL);
        ASSERT_EQ(saver.Wait().signal, SIGKILL) << "the saver stopped by itself";

        std::string error;
        const auto store = tt::PrefsStore::Open(dir / "prefs.sqlite", &error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(error.empty()) << error;
        const auto profile = nlohmann::json::parse(store->GetString("user_data"), nullptr, false);
        ASSERT_TRUE(profile.is_object());
        const int level = profile.value("level", -1);
        EXPECT_EQ(level, store->GetInt("saves", -2));
        EXPECT_EQ(profile.value("name", std::string()),
                  std::string(4096, static_cast<char>('a' + level % 26)));
        // Each run continues from what the last one left, so the flushed level only grows.
        EXPECT_GT(level, lastLevel);
        lastLevel = level;
    }
    fs::remove_all(dir);
}

}  // namespace
