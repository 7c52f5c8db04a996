// Stored profiles that cannot be used as they are: every such value is kept under "user_data.bad"
// before anything can overwrite it, numbers whose meaning is clear are read, and the log tells what
// happened, also when the copy could not be saved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

#include "engine/core/log_capture.h"
#include "game/core/user_data.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using game::UserData;

constexpr int INT_TOP = std::numeric_limits<int>::max();

TEST_F(ProfileTest, FieldsOfAnotherJsonTypeAreReadWhereClearAndTheOriginalIsKeptWhenAnyIsDropped) {
    struct Case {
        const char* stored;
        int level;
        int session;  // before this launch counts one more
        bool keptAside;
    };
    const Case cases[] = {
        {R"({"level":57,"session":3})", 57, 3, false},
        {R"({"level":"57","session":3})", 57, 3, false},  // used to reset to 1 silently
        {R"({"level":57.0,"session":3.0})", 57, 3, false},
        {R"({"level":1e12,"session":3})", INT_TOP, 3, true},
        {R"({"level":-5,"session":-2})", 1, 0, true},
        {R"({"level":57.5,"session":3})", 1, 3, true},
        {R"({"level":"57 levels","session":3})", 1, 3, true},
        {R"({"level":57,"session":3,"name":7})", 57, 3, true},
        {R"({"level":57,"session":3,"unlockGalleryList":[1,"two",3]})", 57, 3, true},
        {R"({"level":57,"session":3,"adsData":{"rewardedAdCounters":[{"id":"pen","count":"x"}]}})", 57, 3,
         true},
        {R"({"level":57,"session":3,"userType":9})", 57, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        tt::PlayerPrefs::DeleteAll();
        tt::PlayerPrefs::SetString("user_data", c.stored);
        tt::PlayerPrefs::Save();
        tt::LogCapture log;
        ASSERT_TRUE(UserData::Load(true));
        EXPECT_EQ(UserData::current->level, c.level);
        EXPECT_EQ(UserData::current->session, c.session + 1);
        UserData::Save();
        Relaunch();
        EXPECT_EQ(tt::PlayerPrefs::HasKey("user_data.bad"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(tt::PlayerPrefs::GetString("user_data.bad"), c.stored);
            ASSERT_FALSE(log.lines().empty());
            EXPECT_NE(log.lines()[0].text.find("kept the stored value under \"user_data.bad\""),
                      std::string::npos)
                << log.lines()[0].text;
        }
    }
}

// Writes `user_data` with a storage type the game never uses, as a tampering tool could.
void StoreRaw(const std::filesystem::path& file, const char* valueSql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql =
        std::string("INSERT OR REPLACE INTO prefs VALUES ('user_data', ") + valueSql + ");";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(ProfileTest, AProfileOfAnotherStorageTypeIsReadAsTextOrKeptAsideBeforeAFreshOneIsSaved) {
    StoreRaw(dir / tt::PREFS_FILE_NAME, R"(CAST('{"level":12}' AS BLOB))");
    Relaunch();
    EXPECT_EQ(UserData::current->level, 12);  // used to start a fresh profile and overwrite it

    StoreRaw(dir / tt::PREFS_FILE_NAME, "57");
    tt::LogCapture log;
    Relaunch();
    EXPECT_EQ(UserData::current->level, 1);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines()[0].text.find("is not profile text"), std::string::npos) << log.lines()[0].text;
    UserData::Save();
    Relaunch();
    EXPECT_EQ(tt::PlayerPrefs::GetInt("user_data.bad"), 57);
}

TEST_F(ProfileTest, TheLogNeverClaimsACopyThatCouldNotBeSaved) {
    const std::string broken = R"({"level":40,"name":"Mi)";
    tt::PlayerPrefs::SetString("user_data", broken);
    tt::PlayerPrefs::Save();
    // Another process holds the store's write lock: every save fails (after the busy wait).
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / tt::PREFS_FILE_NAME).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    tt::LogCapture log;
    UserData::Load(true);
    bool toldTheTruth = false;
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("kept the stored value"), std::string::npos) << line.text;
        toldTheTruth |= line.text.find("could not be saved yet") != std::string::npos;
    }
    EXPECT_TRUE(toldTheTruth);
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The copy is still pending and goes to disk with the next save, before the fresh profile can.
    UserData::Save();
    Relaunch();
    EXPECT_EQ(tt::PlayerPrefs::GetString("user_data.bad"), broken);
}

}  // namespace
}  // namespace game_test
