/*
 * Checks how the profile is stored, reloaded and counted, then the ad counters, the option
 * switches and the date text. The fixture gives a test an empty store and a clock that reads
 * `now`. Load(true) reads "user_data" and counts the launch, Save writes the profile back, and
 * Relaunch reopens the file first, so it sees what really reached the disk. Profile and switches
 * are process-wide, which is why tests force a load or reload instead of trusting what is in
 * memory.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log_capture.h"
#include "game/core/date_time_text.h"
#include "game/core/option_settings.h"
#include "game/core/user_data_json.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using game::UserData;

// The comparison is exact, so adding, renaming or reordering a field breaks it. Keys count to the
// letter, odd spellings included, because stored profiles are read back by key. The time is the
// fixture's clock, and session is already 1 because loading counts the launch.
TEST_F(ProfileTest, FirstLaunchStoresTheDefaultProfileCompactlyInKeyOrder) {
    EXPECT_TRUE(UserData::Load(true));
    UserData::Save();
    EXPECT_EQ(tt::PlayerPrefs::GetString("user_data"),
              R"({"hasGivenConsent":false,"userType":0,"name":"Me","level":1,"levelEvent":1,"dayActive":1,)"
              R"("session":1,"rated":false,"lastActiveTime":"2026-12-23T10:00:00Z","currentPencil":0,)"
              R"("unlockSkinIndex":0,"isNotifySkin":false,"unlockGalleryList":[],"completedGalleryList":[],)"
              R"("stepBeginGallery":[],"isGalleryMode":false,"currentLevelGallery":0,"currentStepGallery":0,)"
              R"("isEventMode":false,"galleryDatas":[],"skinPenDatas":[],"idCurrentLevelGallery":"santa",)"
              R"("idCurrentPen":"normal","adsData":{"removedAds":false,"interstitialImpression":0,)"
              R"("rewardedImpression":0,"bannerImpresstion":0,"rewardedAdCounters":[]},"tempData":{}})");
}

TEST_F(ProfileTest, LaunchesCountSessionsAndDistinctUtcDays) {
    struct Step {
        const char* what;
        std::chrono::system_clock::time_point launchTime;
        int session;
        int dayActive;
    };
    // The steps build on each other. dayActive rises by one whenever the UTC date differs from the
    // last saved one, in either direction and whatever the gap: two minutes across midnight take
    // it from 1 to 2, ten days take it from 2 to 3, and going back a day takes it from 3 to 4.
    const Step steps[] = {
        {"first launch", Utc(2026, 12, 23, 10), 1, 1},
        {"same UTC day", Utc(2026, 12, 23, 23, 59), 2, 1},
        {"next UTC day", Utc(2026, 12, 24, 0, 1), 3, 2},
        {"ten days later counts one day", Utc(2027, 1, 3, 8), 4, 3},
        {"clock set back a day still never lowers", Utc(2027, 1, 2, 8), 5, 4},
        {"same day as the set-back save", Utc(2027, 1, 2, 9), 6, 4},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Set before the relaunch, because loading compares the clock with the stored time.
        now = step.launchTime;
        Relaunch();
        EXPECT_EQ(UserData::current->session, step.session);
        EXPECT_EQ(UserData::current->dayActive, step.dayActive);
        // Without the save the next step would start from the older session count and date.
        UserData::Save();
    }
}

TEST_F(ProfileTest, LoadRunsOnceUnlessForced) {
    EXPECT_TRUE(UserData::Load(true));
    EXPECT_FALSE(UserData::Load(false));
    // The refused load must not count a session, and neither must asking for the current profile.
    EXPECT_EQ(UserData::Current().session, 1);
    UserData::Save();
    EXPECT_TRUE(UserData::Load(true));
    EXPECT_EQ(UserData::current->session, 2);
}

// Each key is judged by itself: a number under "name" leaves "Me" but does not cost the good
// level. Lists drop the elements that do not fit and keep the rest, so [1,"x",3] becomes 1 and 3,
// and a missing field inside an element gets its default.
TEST_F(ProfileTest, StoredChangesComeBackAndMissingOrMistypedKeysKeepDefaults) {
    tt::PlayerPrefs::SetString("user_data",
                               R"({"level":12,"name":42,"idCurrentPen":"crayon","unlockGalleryList":[1,"x",3],)"
                               R"("galleryDatas":[{"id":"santa","stepLevel":2},7],"adsData":{"rewardedImpression":3},)"
                               R"("lastActiveTime":"not a date","unknownKey":true,"dayActive":0})");
    UserData::Load(true);
    const UserData& p = *UserData::current;
    EXPECT_EQ(p.level, 12);
    EXPECT_EQ(p.name, "Me");
    EXPECT_EQ(p.idCurrentPen, "crayon");
    EXPECT_EQ(p.unlockGalleryList, (std::vector<int>{1, 3}));
    ASSERT_EQ(p.galleryDatas.size(), 1u);
    EXPECT_EQ(p.galleryDatas[0].id, "santa");
    EXPECT_EQ(p.galleryDatas[0].stepLevel, 2);
    EXPECT_FALSE(p.galleryDatas[0].isLock);
    EXPECT_EQ(p.adsData.rewardedImpression, 3);
    EXPECT_EQ(p.idCurrentLevelGallery, "santa");
    // An unreadable last-active time only lifts dayActive from 0 to 1.
    EXPECT_EQ(p.dayActive, 1);
    EXPECT_EQ(p.session, 1);
}

TEST_F(ProfileTest, UnreadableProfileTextIsKeptAsideAndAFreshProfileStarts) {
    tt::LogCapture log;
    const std::string broken = R"({"level":40,"name":"Mi)";
    tt::PlayerPrefs::SetString("user_data", broken);
    tt::PlayerPrefs::Save();
    EXPECT_TRUE(UserData::Load(true));
    EXPECT_EQ(UserData::current->level, 1);
    EXPECT_EQ(UserData::current->session, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, spdlog::level::err);
    // Kept on disk before anything could overwrite it.
    Relaunch();
    // The test never saves after the failed load, so finding the copy in the reopened file proves
    // that loading itself wrote it to disk.
    EXPECT_EQ(tt::PlayerPrefs::GetString("user_data.bad"), broken);
}

// The stored date is three days before the fixture's clock, so this load tries to raise both
// counters. At the largest int another increment would be signed overflow, which is undefined.
TEST_F(ProfileTest, CountsAtTheTopOfTheirRangeStayThereInsteadOfWrapping) {
    const std::string top = std::to_string(std::numeric_limits<int>::max());
    tt::PlayerPrefs::SetString("user_data", R"({"dayActive":)" + top + R"(,"session":)" + top +
                                                R"(,"lastActiveTime":"2026-12-20T10:00:00Z"})");
    ASSERT_TRUE(UserData::Load(true));
    EXPECT_EQ(UserData::current->session, std::numeric_limits<int>::max());
    EXPECT_EQ(UserData::current->dayActive, std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, TruncatedStoredProfilesLoadWithoutCrashing) {
    UserData::Load(true);
    // Nested entries make some of the cuts fall inside inner objects and arrays.
    UserData::current->galleryDatas.push_back({"santa", true, true, 3});
    UserData::current->adsData.AddRewardedAdsCount("pen", 2);
    UserData::Save();
    const std::string full = tt::PlayerPrefs::GetString("user_data");
    // About sixty cut points spread over the whole text (each failed load syncs a backup to disk).
    for (std::size_t length = 0; length < full.size(); length += full.size() / 60 + 1) {
        tt::PlayerPrefs::SetString("user_data", full.substr(0, length));
        ASSERT_TRUE(UserData::Load(true));
        ASSERT_TRUE(UserData::current);
        // The saved profile holds session 1, so a text that was accepted would give 2. A 1 here
        // means a fresh profile was started.
        EXPECT_EQ(UserData::current->session, 1) << full.substr(0, length);
    }
}

// Ids are case-sensitive. A repeated id adds to its entry, 2 + 2 = 4, so three additions leave two
// entries. Asking for an unknown id gives 0, and removing one changes nothing.
TEST(AdsData, RewardedCountersAreKeyedById) {
    game::AdsData ads;
    ads.AddRewardedAdsCount("pen_star", 2);
    ads.AddRewardedAdsCount("pen_star", 2);
    ads.AddRewardedAdsCount("Pen_star", 1);
    ASSERT_EQ(ads.rewardedAdCounters.size(), 2u);
    EXPECT_EQ(ads.GetRewardedAdsCount("pen_star"), 4);
    EXPECT_EQ(ads.GetRewardedAdsCount("gallery"), 0);
    ads.RemoveRewardedAdsCount("pen_star");
    ads.RemoveRewardedAdsCount("gallery");
    EXPECT_EQ(ads.GetRewardedAdsCount("pen_star"), 0);
    EXPECT_EQ(ads.GetRewardedAdsCount("Pen_star"), 1);
}

TEST_F(ProfileTest, OptionSwitchesAreOnOnlyWhenStoredAsOne) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool enabled;
    };
    const Case cases[] = {{"absent", std::nullopt, true}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the last case's value, so that "absent" would hold in any order of cases.
        tt::PlayerPrefs::DeleteAll();
        if (c.stored) tt::PlayerPrefs::SetInt("music", *c.stored);
        game::OptionSettings::Reload();
        EXPECT_EQ(game::OptionSettings::musicEnabled, c.enabled);
        EXPECT_TRUE(game::OptionSettings::soundEnabled);
    }
    game::OptionSettings::Initialize();  // already read: keeps the values in memory
    game::OptionSettings::soundEnabled = false;
    game::OptionSettings::Save();
    EXPECT_EQ(tt::PlayerPrefs::GetInt("sound", -1), 0);
    // The last case stored 2, which reads as off, and saving turns it into a plain 0. The vibrate
    // switch was never stored and is written as 1, its default.
    EXPECT_EQ(tt::PlayerPrefs::GetInt("music", -1), 0);
    EXPECT_EQ(tt::PlayerPrefs::GetInt("vibrate", -1), 1);
}

TEST(DateTimeText, ReadsWhatItWritesAndCommonVariants) {
    using namespace std::chrono;
    // The instant has whole seconds, so the variant with a fraction matches it only because the
    // fraction is dropped.
    const auto instant = sys_days(2026y / 12 / 23) + 18h + 5min + 9s;
    EXPECT_EQ(game::FormatUtcDateTime(instant), "2026-12-23T18:05:09Z");
    struct Case {
        const char* text;
        bool readsAsInstant;
    };
    // Text without a zone is read as UTC, and slashed dates put the month first. An offset such as
    // +02:00 is refused rather than converted. With a 64-bit nanosecond clock the range runs from
    // about 1677 to 2262, which leaves out both far years.
    const Case cases[] = {
        {"2026-12-23T18:05:09Z", true},
        {"2026-12-23 18:05:09", true},
        {"2026-12-23T18:05:09.1234567Z", true},
        {"12/23/2026 6:05:09 PM", true},
        {"12/23/2026 18:05:09", true},
        {"", false},
        {"yesterday", false},
        {"2026-13-23T18:05:09Z", false},
        {"2026-12-23T18:05:09+02:00", false},
        // Beyond what the clock can count (found by fuzzing: the conversion overflowed).
        {"12/22/2826 18:04:11", false},
        {"1500-01-01T00:00:00Z", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = game::ParseUtcDateTime(c.text);
        EXPECT_EQ(parsed.has_value(), c.readsAsInstant);
        if (parsed) {
            EXPECT_EQ(*parsed, instant);
        }
    }
}

}  // namespace
}  // namespace game_test
