// Analytics records, the tracker's omission rules, milestones, the user property and attribution.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/services/analytics_service.h"
#include "engine/services/reachability.h"
#include "engine/storage/storage_paths.h"
#include "game/analytics/app_event_tracker.h"
#include "game/analytics/attribution.h"
#include "game/analytics/tracker.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test sends records through process-wide trackers, then reads them back as lines of files in
// a scratch folder. The data folder, reachability override, scheduler and ready flag are all
// global, so SetUp puts each into a known state and TearDown undoes or clears them before the next
// test.
class Tracking : public testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
        tt::SetDataDir(dir);
        // Reachability is pinned so that "status_internet" is "1" in the expected lines, whatever
        // network the test machine has.
        tt::Reachability::SetOverride(true);
        tt::RealTimeScheduler::Main().Clear();
        // Delays follow engine time instead of the wall clock, so Advance can cross a three-second
        // wait without sleeping.
        tt::RealTimeScheduler::Main().SetClock([] { return tt::Time::unscaledTimeAsDouble(); });
        game::Tracker::SetReady(true);
    }
    void TearDown() override {
        game::Tracker::SetReady(false);
        tt::Reachability::SetOverride(std::nullopt);
        tt::RealTimeScheduler::Main().Clear();
        tt::RealTimeScheduler::Main().SetClock({});
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // The file is read afresh on each call, one record per line. A file that was never created
    // gives an empty list, which the not-ready test relies on.
    std::vector<std::string> Lines(const char* file = "analytics.jsonl") const {
        std::vector<std::string> lines;
        std::ifstream in(dir / file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The tick comes before RunDue, so callbacks are judged against the time just reached.
    void Advance(double seconds) {
        // The 1e-9 absorbs the rounding that builds up from adding 0.05: 2.9 seconds take 58
        // ticks, and a sum landing just under 2.9 does not add another.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) {
            engine.Tick(0.05);
            tt::RealTimeScheduler::Main().RunDue();
        }
    }

    tt_test::ScratchFolder scratch_{"analytics"};
    fs::path dir;
    tt::Engine engine;
};

TEST_F(Tracking, EventsCarryTheirParametersInOrderWithoutEmptyOrNoneValues) {
    using game::AdFormat;
    using game::AdPlatform;
    using game::AppEventTracker;
    using game::LevelMode;
    struct Case {
        std::function<void()> send;
        const char* line;
    };
    const Case cases[] = {
        {[] { AppEventTracker::PushEvent_StartLevel(3, LevelMode::_draw_color, "winter"); },
         R"({"event":"level_status","params":[["action_name","_start"],["mode","_draw_color"],["duration","0.00"],["level","3"],["status","_new"],["theme","winter"]]})"},
        {[] { AppEventTracker::PushEvent_FinishLevel(3, LevelMode::_draw_color, 12.345); },
         R"({"event":"level_status","params":[["action_name","_finish"],["mode","_draw_color"],["duration","12.35"],["level","3"],["status","_new"]]})"},
        {[] { AppEventTracker::PushEvent_LevelStatus_Step(4, LevelMode::_draw_color, false, 6, 2.0); },
         R"({"event":"level_status","params":[["action_name","_steps"],["mode","_draw_color"],["duration","2.00"],["level","4"],["type","_color"],["step","6"],["status","_new"]]})"},
        {[] { AppEventTracker::PushEvent_Level_Coloring_Finish(2, true, true, "Vehicle", 1.5, 9); },
         R"({"event":"level_status","params":[["action_name","_quit"],["mode","_coloring_free"],["duration","1.50"],["level","2"],["step","9"],["status","_continue"],["theme","Vehicle"]]})"},
        {[] { AppEventTracker::PushEvent_LoadingScreenStart(); },
         R"({"event":"loading_screen","params":[["action_name","_start"],["screen_name","_start_game"]]})"},
        {[] { AppEventTracker::PushEvent_ClickButton(5, "gameplay", "gallery"); },
         R"({"event":"click_button","params":[["button_name","gallery"],["position","gameplay"],["level","5"]]})"},
        {[] { AppEventTracker::PushEvent_Ad_Request(AdFormat::inter, AdPlatform::Mediation); },
         R"({"event":"ad_track","params":[["action_name","request"],["ad_format","inter"],["ad_platform","ad_mediation"],["status_internet","1"]]})"},
        {[] {
             // The caller passes no error text, yet the record carries "ad_not_ready" as its
             // network_error_info.
             AppEventTracker::PushEvent_Ad_Not_Ready(AdFormat::reward_ads, AdPlatform::Mediation,
                                                     "LevelSuggest");
         },
         R"({"event":"ad_track","params":[["action_name","show_fail"],["ad_format","reward_ads"],["ad_platform","ad_mediation"],["placement","LevelSuggest"],["status_internet","1"],["network_error_info","ad_not_ready"]]})"},
        {[] {
             // The "NONE" argument must leave no trace: the expected line has neither that value
             // nor an empty entry in its place.
             AppEventTracker::PushEvent_Ad_Show_Success(AdFormat::open_ads, AdPlatform::SecondNetwork, "NONE",
                                                        "pause_open_ad", "u/1");
         },
         R"({"event":"ad_track","params":[["action_name","show"],["ad_format","open_ads"],["ad_platform","ad_network"],["placement","pause_open_ad"],["status_internet","1"],["ad_unit_name","u/1"]]})"},
    };
    for (const auto& c : cases) c.send();
    const auto lines = Lines();
    // Stops here on a mismatch, because the loop below pairs line i with case i and would
    // otherwise index past the table.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].line) << i;
}

TEST_F(Tracking, StatusInternetFollowsReachability) {
    tt::Reachability::SetOverride(false);
    game::AppEventTracker::PushEvent_Ad_Request(game::AdFormat::banner, game::AdPlatform::SecondNetwork);
    EXPECT_NE(Lines().at(0).find(R"(["status_internet","0"])"), std::string::npos);
}

// Comparing the full list of names also proves the silences: 11, 13 to 15 and 17 to 20 send
// nothing for forced ads, nor do 0, 6 and 7 for rewarded ones.
TEST_F(Tracking, MilestonesOnlyAtTheirCounts) {
    for (int n = 1; n <= 20; ++n) game::AppEventTracker::PushEvent_Feature_ForceAds(n);
    for (int n = 0; n <= 7; ++n) game::AppEventTracker::PushEvent_Feature_RewardedAds(n);
    std::vector<std::string> names;
    for (const auto& line : Lines()) names.push_back(nlohmann::json::parse(line)["event"]);
    std::vector<std::string> expected;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16})
        expected.push_back("fs_forced_ads_" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) expected.push_back("fs_rewarded_ads_" + std::to_string(n));
    EXPECT_EQ(names, expected);
}

TEST_F(Tracking, NothingIsSentOrQueuedWhileNotReady) {
    game::Tracker::SetReady(false);
    game::AppEventTracker::PushEvent_LoadingScreenEnd();
    game::Tracker::SetUserProperties({game::USER_PROPERTIES_TYPE::coloring, "1"});
    game::Tracker::SetReady(true);
    // Checked after readiness returns, so calls held back for later would show up here.
    EXPECT_TRUE(Lines().empty());
    // The same property and value go through now, so the dropped call was not remembered as
    // already sent.
    game::Tracker::SetUserProperties({game::USER_PROPERTIES_TYPE::coloring, "1"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{R"({"user_property":"coloring","value":"1"})"}));
}

TEST_F(Tracking, StartUpGoesOnWhenAnalyticsNeverBecomesReady) {
    game::Tracker::SetReady(false);
    int ran = 0;
    game::Tracker::WhenReadyOrAfter(3.0, [&] { ++ran; });
    // 2.9 and then 3.1 seconds in total bracket the deadline, leaving two ticks of margin on
    // either side.
    Advance(2.9);
    EXPECT_EQ(ran, 0);
    Advance(0.2);
    EXPECT_EQ(ran, 1);

    game::Tracker::WhenReadyOrAfter(3.0, [&] { ++ran; });
    game::Tracker::SetReady(true);
    // No time has been advanced since the call, so SetReady itself must have run the callback.
    EXPECT_EQ(ran, 2) << "ready first: runs at once";
    // Passes the original three-second deadline, which must not run the callback again.
    Advance(4.0);
    EXPECT_EQ(ran, 2) << "and only once";
}

// Impressions go to their own file, separate from the analytics one. Of 40 counts per ad kind only
// five send a token, which makes 15 records.
TEST_F(Tracking, AttributionSendsTokensAtTheirCountsAndRevenueRecords) {
    for (int n = 1; n <= 40; ++n) {
        game::Attribution::TrackInterstitialImpression(n);
        game::Attribution::TrackRewardedImpression(n);
        game::Attribution::TrackBannerImpression(n);
    }
    EXPECT_EQ(Lines("attribution.jsonl").size(), 5u + 5u + 5u);
    game::Attribution::TrackAdRevenue("src", 0.004, "USD", "HouseAds", "unit", "next_level");
    const auto lines = Lines("attribution.jsonl");
    // The single revenue call adds two records to the 15, and the first of them, at index 15,
    // holds the amount.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_NE(lines[15].find(R"("revenue":0.004)"), std::string::npos);
    for (const auto& line : lines) {
        const auto record = nlohmann::json::parse(line);
        // Records without an "event" key are skipped; those that have one must hold a
        // six-character token.
        if (record.contains("event")) {
            EXPECT_EQ(record["event"].get<std::string>().size(), 6u);
        }
    }
}

}  // namespace
