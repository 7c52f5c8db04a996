/*
 * Checks how remote settings reach the process-wide values that the game reads through
 * RemoteConfigControl. The plain tests set a text and call its parser, or write the values
 * directly. The fixture tests put a JSON file in the scratch folder, point the shared
 * RemoteConfigService at it, start a fetch and run frames until OnFetchDone; what was applied then
 * shows in the values, in PlayerPrefs and in the log. Values and service settings outlive a test,
 * so the fixture resets them before and after each of its tests, and the plain tests reset them at
 * their end.
 */
#include "game/core/remote_config_control.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "engine/storage/files.h"
#include "engine/storage/main_thread_queue.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using game::RemoteConfigControl;
using RC = RemoteConfigControl;

// A list is taken whole or not at all: "3|x|20" gives the fallback 3, 8, 15, not 3 and 20. An
// empty piece counts as bad too, so "7" is a list of one while "7|" falls back. Spaces around a
// number and a leading plus sign are accepted, and a number too large for an int is a bad piece.
TEST(RemoteConfigParsing, RateLevelsFallBackWholeOnAnyBadPiece) {
    struct Case {
        const char* text;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {"5|12", {5, 12}},       {"3|8|15", {3, 8, 15}}, {"", {3, 8, 15}},      {"3|x|20", {3, 8, 15}},
        {"3||8", {3, 8, 15}},    {" 4 | -2 |+6", {4, -2, 6}}, {"7", {7}},       {"7|", {3, 8, 15}},
        {"99999999999", {3, 8, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The parser reads its text from the shared value and writes rateLevels, so each round
        // starts with the list of the round before. That makes the order useful: "7|" runs right
        // after "7" and must give 3, 8, 15, which shows that the fallback is a fixed list and not
        // the last one parsed.
        RC::levelRateData = c.text;
        RC::ParseData();
        EXPECT_EQ(RC::rateLevels, c.levels);
    }
    // There is no fixture here to clean up, so without this the last text and list would still be
    // set for the next test.
    RC::RestoreDefaults();
}

TEST(RemoteConfigParsing, AdUnitIdsLoseTheirSpaces) {
    struct Case {
        const char* text;
        std::vector<std::string> ids;
    };
    // Unlike the rate levels, an empty piece between two bars is kept as an empty id, so the ids
    // after it keep their positions: "a||b" gives three entries. A wholly empty text gives no
    // entry at all.
    const Case cases[] = {
        {" ca-app-pub-1/111 | ca-app-pub-2/222 ", {"ca-app-pub-1/111", "ca-app-pub-2/222"}},
        {"", {}},
        {"a||b", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RC::id_Admob_Bidding = c.text;
        RC::ParseIdAdmobBidding();
        EXPECT_EQ(RC::idsAdmobBidding, c.ids);
    }
    RC::RestoreDefaults();
}

// Adds the remote configuration to the profile fixture and supplies an engine, whose active scene
// holds the control and whose ticks drive the fetch.
class RemoteConfigControlTest : public ProfileTest {
protected:
    void SetUp() override {
        // The base comes first because it opens this test's own empty store; a control reads
        // cached values from the store as soon as it is created.
        ProfileTest::SetUp();
        RC::RestoreDefaults();
        tt::RemoteConfigService::Instance().Configure({});
    }
    void TearDown() override {
        RC::RestoreDefaults();
        // The service would otherwise keep the path of a file in a scratch folder that goes away
        // with the fixture.
        tt::RemoteConfigService::Instance().Configure({});
        ProfileTest::TearDown();
    }

    void UseSource(const std::string& json) {
        const auto file = dir / "remote.json";
        // A failed assertion leaves only this helper, not the calling test; the service then keeps
        // the settings it had.
        ASSERT_TRUE(tt::WriteTextFileAtomic(file, json));
        tt::RemoteConfigService::Instance().Configure({file.string()});
    }

    // Creates the control, starts the fetch and runs frames until the fetch has ended.
    RemoteConfigControl* FetchOnce(int& fetchDoneCount) {
        auto* control = engine.scenes().activeScene().CreateObject("RemoteConfigControl").AddComponent<RC>();
        // The handler is added before the fetch starts so that its end cannot be missed. It holds
        // a reference to the caller's counter, which must therefore live as long as the control
        // can still announce a fetch.
        control->OnFetchDone.Add([&] { ++fetchDoneCount; });
        control->Initialize();
        WaitForFetchEnd(fetchDoneCount);
        return control;
    }
    // The counter must be zero on entry, or the loop ends at once. After 5000 rounds, at least
    // five seconds, it gives up without a failure of its own, so the tests check the counter
    // themselves.
    void WaitForFetchEnd(const int& fetchDoneCount) {
        for (int i = 0; i < 5000 && fetchDoneCount == 0; ++i) {
            tt::RunMainThreadPosts();
            engine.Tick(0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    tt::Engine engine;
};

TEST_F(RemoteConfigControlTest, ASuccessfulFetchAppliesParsesAndCachesEveryValue) {
    // The source mixes JSON types on purpose: "isShowAdEachStep" is a switch sent as the text "1",
    // and 0 for "coloringShowAdStep" differs from its default of 7, so an applied zero can be told
    // from an untouched value.
    UseSource(R"({"levelRateData":"5|12","coloringShowAdStep":0,"taichi_Threshold":0.05,)"
              R"("id_Admob_Bidding":"a | b","isShowAdEachStep":"1","skipLevelCooldown":"soon"})");
    tt::LogCapture log;
    int done = 0;
    RemoteConfigControl* control = FetchOnce(done);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(control->isDataFetched);
    EXPECT_EQ(RC::coloringShowAdStep, 0);
    EXPECT_EQ(RC::rateLevels, (std::vector<int>{5, 12}));
    EXPECT_FLOAT_EQ(RC::taichi_Threshold, 0.05f);
    EXPECT_EQ(RC::idsAdmobBidding, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(RC::IsShowAdEachStep());
    EXPECT_EQ(RC::skipLevelCooldown, 80);  // "soon" is no number: the held value stays
    // This key is not in the source, so its default stands.
    EXPECT_EQ(RC::interstitialAds_Interval, 30);

    EXPECT_EQ(tt::PlayerPrefs::GetString("levelRateData"), "5|12");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(tt::PlayerPrefs::GetInt("coloringShowAdStep", -1), 0);
    EXPECT_FLOAT_EQ(tt::PlayerPrefs::GetFloat("taichi_Threshold"), 0.05f);
    // "levelPreset" was not in the source either, yet it is stored: the cache receives the values
    // in use, not only the fetched ones.
    EXPECT_EQ(tt::PlayerPrefs::GetInt("levelPreset", -1), 0);

    const auto texts = log.texts();
    // Stops here when lines are missing, since the checks below index the first four.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "RemoteConfig configured and ready!");
    EXPECT_EQ(texts[1], "Fetching data...");
    EXPECT_EQ(texts[2], "Fetch completed successfully!");
    EXPECT_TRUE(texts[3].starts_with("Remote data loaded and ready (last fetch time ")) << texts[3];
    EXPECT_TRUE(texts[3].ends_with(").")) << texts[3];
}

TEST_F(RemoteConfigControlTest, FailedFetchesLogTheirReasonKeepValuesAndStillAnnounceTheEnd) {
    struct Case {
        const char* what;
        tt::RemoteConfigSettings settings;
        std::vector<std::string> logs;
    };
    // The first and third cases have an empty source, and only the second names a file; the count
    // of expected log lines below depends on that.
    const Case cases[] = {
        {"offline", {}, {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"missing file", {(dir / "none.json").string()},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"throttled", {"", std::chrono::milliseconds(100), true, std::chrono::seconds(60)},
         {"Fetch encountered an error.", "Fetch throttled until "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tt::RemoteConfigService::Instance().Configure(c.settings);
        tt::LogCapture log;
        int done = 0;
        RemoteConfigControl* control = FetchOnce(done);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(control->isDataFetched);
        EXPECT_EQ(RC::coloringShowAdStep, 7);
        // A failed fetch must not write the cache, or defaults would be stored as if they had been
        // fetched.
        EXPECT_FALSE(tt::PlayerPrefs::HasKey("coloringShowAdStep"));
        // A source that could not be read also says why, before the game's own lines.
        const auto texts = log.texts();
        // With a source named, the extra line sits at index 2 and moves the two expected lines
        // from 2 and 3 to 3 and 4, five lines in all; without one there are four.
        const std::size_t reasonLines = c.settings.source.empty() ? 0 : 1;
        ASSERT_EQ(texts.size(), 4u + reasonLines);
        if (reasonLines) {
            EXPECT_TRUE(texts[2].starts_with("Remote configuration not read: ")) << texts[2];
        }
        EXPECT_EQ(texts[2 + reasonLines], c.logs[0]);
        EXPECT_TRUE(texts[3 + reasonLines].starts_with(c.logs[1])) << texts[3 + reasonLines];
        // The control's handler refers to this round's counter, so the control must go before the
        // round ends.
        tt::DestroyImmediate(control->gameObject());
    }
}

TEST_F(RemoteConfigControlTest, FloatValuesOutsideTheFloatRangeAreClampedAndNonNumbersKeepTheHeldValue) {
    struct Case {
        const char* text;
        float threshold;
    };
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so it is cut to that
    // limit. "nan" and "inf" are refused, although common text-to-number functions accept them.
    const Case cases[] = {
        {"1e300", std::numeric_limits<float>::max()},
        {"-1e300", 0.01f},  // below zero: no threshold
        {"nan", 0.01f},
        {"inf", 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this the first case would leave the largest float as the held value, and the
        // later cases would keep that instead of 0.01.
        RC::RestoreDefaults();
        tt::PlayerPrefs::DeleteAll();  // else the control wakes with the last case's cached value
        // The value is sent as JSON text because JSON has no number form for nan or inf.
        UseSource(std::string(R"({"taichi_Threshold":")") + c.text + R"("})");
        int done = 0;
        RemoteConfigControl* control = FetchOnce(done);
        ASSERT_EQ(done, 1);
        EXPECT_EQ(RC::taichi_Threshold, c.threshold);
        tt::DestroyImmediate(control->gameObject());
    }
}

TEST_F(RemoteConfigControlTest, ValuesOutsideTheirSensibleRangeKeepTheHeldValueWithALogLine) {
    // The lower bound belongs to the key: 0 is refused for the cooldown and the banner reload time
    // but accepted for "bannerCollapAd_Interval", and "modetesting" has no bound that -3 would
    // break.
    UseSource(
        R"({"checkInternetInterval":-5,"skipLevelCooldown":0,"interstitialAds_Interval":-1,)"
        R"("timeReloadBannerAdmob":0,"taichi_Threshold":-0.5,"bannerCollapAd_Interval":0,"modetesting":-3})");
    tt::LogCapture log;
    int done = 0;
    FetchOnce(done);
    ASSERT_EQ(done, 1);
    EXPECT_EQ(RC::checkInternetInterval, 25);  // used to take -5: a check every frame
    EXPECT_EQ(RC::skipLevelCooldown, 80);      // used to take 0
    EXPECT_EQ(RC::interstitialAds_Interval, 30);
    EXPECT_EQ(RC::timeReloadBannerAdmob, 120);
    EXPECT_FLOAT_EQ(RC::taichi_Threshold, 0.01f);
    EXPECT_EQ(RC::bannerCollapAd_Interval, 0);  // zero is a valid interval
    EXPECT_EQ(RC::modetesting, -3);             // any number means something here
    EXPECT_TRUE(log.Contains("Remote value of \"skipLevelCooldown\" (0) is below 1: kept 80"));
    EXPECT_EQ(tt::PlayerPrefs::GetInt("checkInternetInterval"), 25);  // the cache holds what is used
}

TEST_F(RemoteConfigControlTest, CachedValuesAreRestoredWhenTheControlWakes) {
    tt::PlayerPrefs::SetString("levelRateData", "4|9");
    tt::PlayerPrefs::SetInt("modetesting", 2);
    tt::PlayerPrefs::SetFloat("taichi_Threshold", 0.2f);
    tt::PlayerPrefs::SetString("chooseColorShowAdStep", "wrong type");
    tt::PlayerPrefs::SetInt("skipLevelCooldown", -1);  // a tampered cache
    // Creating the component is enough to read the cache; Initialize is not called, so no fetch
    // takes part. The stored values must be in place before this line. A cached value passes the
    // same kind of checks as a fetched one: the wrong type and the -1 both leave the default.
    engine.scenes().activeScene().CreateObject("RemoteConfigControl").AddComponent<RC>();
    EXPECT_EQ(RC::rateLevels, (std::vector<int>{4, 9}));
    EXPECT_EQ(RC::modetesting, 2);
    EXPECT_FLOAT_EQ(RC::taichi_Threshold, 0.2f);
    EXPECT_EQ(RC::chooseColorShowAdStep, 5);
    EXPECT_EQ(RC::skipLevelCooldown, 80);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(RemoteConfigControlTest, AKeyMissingFromALaterFetchFallsBackToItsCompiledDefault) {
    UseSource(R"({"skipLevelCooldown":12,"modetesting":2})");
    int done = 0;
    RemoteConfigControl* control = FetchOnce(done);
    ASSERT_EQ(RC::skipLevelCooldown, 12);

    // The next launch starts from the cache, then fetches a configuration without those keys.
    RC::RestoreDefaults();
    RC::LoadCachedData();
    EXPECT_EQ(RC::skipLevelCooldown, 12) << "offline, the cached value holds";
    UseSource(R"({"levelRateData":"4"})");
    // The handler added in FetchOnce still counts into this variable, so it must return to zero or
    // the wait below would end before the second fetch.
    done = 0;
    control->Initialize();
    WaitForFetchEnd(done);
    // A missing key is not treated like a bad value: a bad one keeps what is held, which would be
    // 12 here, while a missing one goes back to the default.
    EXPECT_EQ(RC::skipLevelCooldown, 80);
    EXPECT_EQ(RC::modetesting, 0);
    EXPECT_EQ(RC::rateLevels, (std::vector<int>{4}));
}

// Both names reach the same storage, so a write through either is seen through the other. The
// reset list is empty rather than 3, 8, 15, because those levels appear only once ParseData has
// run.
TEST(RemoteValues, TheClassWideNamesReadTheOneInstanceAndResetRestoresIt) {
    game::RemoteValues::Current().skipLevelCooldown = 3;
    EXPECT_EQ(RC::skipLevelCooldown, 3);
    RC::rateLevels = {9};
    game::RemoteValues::Reset();
    EXPECT_EQ(RC::skipLevelCooldown, 80);
    EXPECT_TRUE(RC::rateLevels.empty());
}

}  // namespace
}  // namespace game_test
