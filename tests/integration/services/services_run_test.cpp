// Runs the real game headless with the local ad, consent and analytics services: privacy, the
// consent outcome, the offline popup and a game that goes on without analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/prefs_store.h"
#include "tests/support/run_process.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test starts the binary as a child process on a data folder of its own, waits for it to end,
// and judges the run by its exit code, its captured output and what it left in that folder:
// JSON-lines logs and the SQLite preferences. Launch turns game seconds into a frame count, so the
// run ends by itself. Preferences or settings a test needs must be on disk before the launch, and
// results are read after it returns. The autoplay test calls RunProcess directly, because it gives
// no frame count.
const std::string TRACETINT = std::string(TT_BINARY_DIR) + "/bin/tracetint";

class ServicesRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
        // Made before any launch, because a test may put a preferences database in it first.
        fs::create_directories(dir / "data");
    }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path reaches the child.
        std::ofstream(file) << text;
        return file;
    }
    // A file that cannot be opened gives the same empty string as an empty one.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / "data" / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<nlohmann::json> Lines(const std::string& name) const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(Read(name));
        // A line that is not valid JSON throws here and fails the test; a missing file gives no
        // lines at all.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // `seconds` of game time at 10 frames a second.
    tt::testing::ProcessResult Launch(double seconds, std::vector<std::string> extra = {},
                                      std::vector<std::string> environment = {}) {
        // The factor 10 must match the 0.1 s step: 8.0 seconds become 80 frames.
        std::vector<std::string> arguments{TRACETINT,    "--headless",
                                           "--fixed-dt", "0.1",
                                           "--frames",   std::to_string(static_cast<int>(seconds * 10)),
                                           "--data-dir", (dir / "data").string(),
                                           "--seed",     "7"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        environment.push_back("SDL_AUDIODRIVER=dummy");
        return tt::testing::RunProcess(arguments, {.environment = environment});
    }
    std::string Pref(const std::string& key) const {
        // Opened in the test's own process once the game has exited; an empty string when the
        // store cannot be opened.
        auto store = tt::PrefsStore::OpenForReading(dir / "data" / "prefs.sqlite");
        return store ? store->GetString(key) : "";
    }

    // GoogleTest builds a new fixture for each test, so no preferences or logs carry over from one
    // to the next.
    tt_test::ScratchFolder scratch_{"tracetint_services"};
    fs::path dir;
};

TEST_F(ServicesRunTest, NoIdentifierFromTheDeviceReachesAnyLogFile) {
    const std::string canary = "canary-0c7a-4d1e-9f00-advertising";
    const auto run = Launch(30.0, {}, {"ADVERTISING_ID=" + canary, "ANDROID_ID=" + canary, "IDFA=" + canary});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* file : {"ads.jsonl", "analytics.jsonl", "attribution.jsonl"}) {
        const std::string text = Read(file);
        // Checked before the search, which would also find nothing in a log that was never
        // written.
        EXPECT_FALSE(text.empty()) << file;
        EXPECT_EQ(text.find(canary), std::string::npos) << file;
    }
    EXPECT_EQ(run.output.find(canary), std::string::npos) << "nor the log";
    for (const auto& line : Lines("ads.jsonl"))
        if (line.contains("personalised")) {
            EXPECT_FALSE(line["personalised"].get<bool>());
        }
}

TEST_F(ServicesRunTest, APresetDeclineIsStoredAndTheGameGoesOnWithNonPersonalisedAds) {
    const fs::path ads =
        Write("ads.json", R"({"consent": {"required": true, "latency": 0.2, "preset": "decline"}})");
    const auto run = Launch(20.0, {"--ads", ads.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Pref("user_data").find("\"hasGivenConsent\":false"), std::string::npos);
    EXPECT_EQ(Pref("consent_choice"), "declined");
    int requests = 0;
    for (const auto& line : Lines("ads.jsonl")) {
        // `line` is const, and the const operator[] of nlohmann::json needs the key to exist, so
        // lines without it are skipped first.
        if (!line.contains("personalised")) continue;
        ++requests;
        EXPECT_FALSE(line["personalised"].get<bool>());
        EXPECT_EQ(line["consent"], "declined");
    }
    // Without this count the loop would pass on a log with no ad requests in it.
    EXPECT_GT(requests, 0) << "the ads started after the decline";
    EXPECT_NE(run.output.find("Mediation SDK initialized"), std::string::npos);
}

TEST_F(ServicesRunTest, OfflineFromLevelTwoThePopupComesEveryCheckAndAgainAfterRetry) {
    {
        // The inner block closes this store before the game opens the same database.
        auto store = tt::PrefsStore::Open(dir / "data" / "prefs.sqlite");
        ASSERT_TRUE(store);
        store->SetString("user_data", R"({"level":2,"session":1})");
        ASSERT_TRUE(store->Flush());
    }
    // Back online at 40 s: the retry at 41 s closes the popup for good.
    const fs::path script = Write("script.json", R"([
        {"at": 30.0, "do": "click", "target": "NoInternetRetryButton"},
        {"at": 40.0, "do": "network", "state": "on"},
        {"at": 41.0, "do": "click", "target": "NoInternetRetryButton"},
        {"at": 58.0, "do": "wait", "seconds": 0.1}
    ])");
    const auto run = Launch(60.0, {"--offline", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    size_t shown = 0;
    // Searching on from `at + 1` steps past the match just counted; from `at` it would be found
    // again for ever.
    for (size_t at = run.output.find("No internet popup shown"); at != std::string::npos;
         at = run.output.find("No internet popup shown", at + 1))
        ++shown;
    // At about 25 s, again 0.5 s after the retry at 30 s, and never once back online.
    EXPECT_EQ(shown, 2u) << run.output;
    const auto loads = Lines("ads.jsonl");
    for (const auto& line : loads)
        if (line.value("callback", "") == "loaded") {
            EXPECT_GT(line["t"].get<double>(), 40.0) << "offline: no fill";
        }
}

TEST_F(ServicesRunTest, WithoutAnalyticsTheRemoteConfigurationStillStarts) {
    const auto run = Launch(8.0, {"--analytics", "unavailable"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Fetching data..."), std::string::npos) << run.output;
    // Also holds when the file was never created.
    EXPECT_TRUE(Read("analytics.jsonl").empty());
}

TEST_F(ServicesRunTest, AutoplayedLevelsShowTheNextLevelInterstitialAndCountItsRevenue) {
    const fs::path ads = Write("ads.json", R"({"mediation": {"initLatency": 0.2,
        "interstitial": {"fillRate": 1.0, "loadLatency": 0.5, "houseAdSeconds": 3, "revenue": 0.004}}})");
    // From level 2 on ("minLevelShowForceAds") the next-level command asks for an interstitial.
    const auto run =
        tt::testing::RunProcess({TRACETINT, "--headless", "--fixed-dt", "0.05", "--autoplay", "drawing:2",
                                 "--ads", ads.string(), "--data-dir", (dir / "data").string(), "--seed", "3"},
                                {.environment = {"SDL_AUDIODRIVER=dummy"}});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> nextLevel;
    double paid = 0.0;
    for (const auto& line : Lines("ads.jsonl")) {
        // Sums every placement, since the stored total is not split by placement.
        if (line.contains("revenue")) paid += line["revenue"].get<double>();
        if (line.value("placement", "") == "next_level")
            nextLevel.push_back(line.contains("call") ? line["call"].get<std::string>()
                                                      : line["callback"].get<std::string>());
    }
    // Exact equality also proves that just one next-level interstitial was shown in the whole run.
    EXPECT_EQ(nextLevel, (std::vector<std::string>{"Show", "displayed", "revenuePaid", "hidden"}));
    auto store = tt::PrefsStore::OpenForReading(dir / "data" / "prefs.sqlite");
    ASSERT_TRUE(store);
    // A tolerance, because amounts such as 0.004 have no exact binary form.
    EXPECT_NEAR(store->GetFloat("Total_Revenue"), paid, 1e-6);
    // The level events, in the order the levels were played.
    std::vector<std::string> levels;
    for (const auto& line : Lines("analytics.jsonl")) {
        if (line.value("event", "") != "level_status") continue;
        std::string action, level;
        // Parameters are [name, value] pairs, so they are searched by name whatever their order.
        for (const auto& p : line["params"]) {
            if (p[0] == "action_name") action = p[1];
            if (p[0] == "level") level = p[1];
        }
        // Action and level are joined, "_start" and "1" giving "_start1"; step events are left
        // out.
        if (action != "_steps") levels.push_back(action + level);
    }
    // Must stop the test here: `begin() + 4` below is undefined on a shorter list.
    ASSERT_GE(levels.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(levels.begin(), levels.begin() + 4),
              (std::vector<std::string>{"_start1", "_finish1", "_start2", "_finish2"}));
}

}  // namespace
