// Damaged preference stores: whatever the damage, the store opens or saves into a fresh file, the
// damaged one is kept aside, every row that could still be read survives, and what happened is said.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/files.h"
#include "engine/storage/prefs_command.h"
#include "engine/storage/prefs_store.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs SQL straight on a store file, as a tampering tool would.
void RawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// The value of `key` read straight from the file, or nothing when the file does not give it.
std::optional<std::string> RawRead(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1;", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

std::string Profile() {
    return "{\"level\":57,\"name\":\"" + std::string(300, 'p') + "\"}";
}

// A store of several pages: the profile among 600 other values.
void WriteManyPageStore(const fs::path& file) {
    auto store = tt::PrefsStore::Open(file);
    ASSERT_TRUE(store);
    for (int i = 0; i < 600; ++i)
        store->SetString("xkey" + std::to_string(1000 + i), std::string(60, 'a' + i % 26));
    store->SetString("user_data", Profile());
    ASSERT_TRUE(store->Flush());
}

TEST(PrefsDamage, ATruncatedStoreIsKeptAsideAndEveryReadableRowIsRecovered) {
    const tt_test::ScratchFolder dir("found_prefs_truncated");
    const fs::path original = dir / "original.sqlite";
    WriteManyPageStore(original);
    const auto size = fs::file_size(original);
    ASSERT_GT(size, 8u * 4096);
    int profileKept = 0;
    for (std::uintmax_t cut = 4096; cut < size; cut += 4096 - 512) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const fs::path file = dir / ("cut" + std::to_string(cut)) / "prefs.sqlite";
        fs::create_directories(file.parent_path());
        fs::copy_file(original, file);
        fs::resize_file(file, cut);
        const auto readable = RawRead(file, "user_data");

        std::string error;
        auto store = tt::PrefsStore::Open(file, &error);
        ASSERT_TRUE(store) << error;
        // It used to open as an empty store with no word said, and went on using the damaged file.
        EXPECT_NE(error.find("moved aside to \"prefs.sqlite.bad\""), std::string::npos) << error;
        EXPECT_EQ(fs::file_size(file.string() + ".bad"), cut);
        for (const auto& [key, value] : store->Entries()) {
            if (key == "user_data") continue;
            ASSERT_TRUE(key.starts_with("xkey")) << key;
            EXPECT_EQ(value, tt::PrefValue(std::string(60, 'a' + (std::stoi(key.substr(4)) - 1000) % 26)));
        }
        if (readable) {
            EXPECT_EQ(store->GetString("user_data"), Profile());
        }
        // The profile's page (among the first) is whole from here on: it must never be lost.
        if (cut >= size / 2) {
            EXPECT_EQ(store->GetString("user_data"), Profile());
        }
        profileKept += store->HasKey("user_data");
        const std::size_t recovered = store->Entries().size();
        store.reset();
        error.clear();
        store = tt::PrefsStore::Open(file, &error);
        ASSERT_TRUE(store);
        EXPECT_EQ(error, "") << "the fresh store is sound";
        EXPECT_EQ(store->Entries().size(), recovered);
    }
    EXPECT_GT(profileKept, 0);
}

// Reads pass but every write needing a new page fails as "database disk image is malformed": the free
// page list in the header points past the end of the file.
void BreakFreeList(const fs::path& file) {
    RawSql(file, "PRAGMA wal_checkpoint(TRUNCATE);");
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(32);
    const char farAway[4] = {0x00, 0x7f, 0x00, 0x00};
    bytes.write(farAway, 4);
}

TEST(PrefsDamage, ASaveThatFailsOnADamagedFileGoesIntoAFreshStoreOnce) {
    const tt_test::ScratchFolder dir("found_prefs_write_damage");
    const fs::path file = dir / "prefs.sqlite";
    {
        auto store = tt::PrefsStore::Open(file);
        for (int i = 0; i < 200; ++i) store->SetString("pad" + std::to_string(i), std::string(100, 'x'));
        store->SetString("user_data", Profile());
        ASSERT_TRUE(store->Flush());
        for (int i = 0; i < 200; ++i) store->DeleteKey("pad" + std::to_string(i));
        ASSERT_TRUE(store->Flush());  // leaves free pages behind
    }
    auto store = tt::PrefsStore::Open(file);
    ASSERT_TRUE(store);
    RawSql(file, "INSERT INTO prefs VALUES ('other', 1);");  // another writer: the store rereads the file
    BreakFreeList(file);

    store->SetString("big", std::string(40000, 'b'));
    std::string error;
    EXPECT_TRUE(store->Flush(&error)) << error;
    ASSERT_TRUE(fs::exists(file.string() + ".bad"));
    store.reset();
    store = tt::PrefsStore::Open(file, &error);
    ASSERT_TRUE(store);
    EXPECT_EQ(error, "");
    EXPECT_EQ(store->GetString("user_data"), Profile());
    EXPECT_EQ(store->GetString("big"), std::string(40000, 'b'));
}

TEST(PrefsDamage, ValuesOfAnotherStorageTypeAreReadWhereClearAndKeptAsideBeforeBeingOverwritten) {
    const tt_test::ScratchFolder dir("found_prefs_types");
    const fs::path file = dir / "prefs.sqlite";
    tt::PrefsStore::Open(file).reset();
    RawSql(file,
           "INSERT INTO prefs VALUES ('user_data', CAST('{\"level\":3}' AS BLOB)), ('sound', '0'), "
           "('music', 1.0), ('vibrate', 'loud'), ('level', 57), ('huge', 12345678901), ('name', 'x');");
    auto store = tt::PrefsStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("user_data"), "{\"level\":3}");  // was skipped, then overwritten
    EXPECT_EQ(store->GetInt("sound", 1), 0);
    EXPECT_EQ(store->GetInt("music", 0), 1);
    EXPECT_EQ(store->GetInt("vibrate", 1), 1);
    EXPECT_EQ(store->GetString("level", "none"), "none");
    EXPECT_EQ(store->GetInt("huge", -1), -1);
    EXPECT_EQ(store->GetInt("name", -1), -1);

    struct Case {
        const char* key;
        bool keptAside;
    };
    store->SetInt("sound", 0);        // "0" reads as 0: nothing lost
    store->SetInt("vibrate", 1);      // "loud" cannot be used
    store->SetString("level", "57");  // a number is no text
    store->SetInt("huge", 0);
    ASSERT_TRUE(store->Flush());
    store.reset();
    store = tt::PrefsStore::Open(file);
    const Case cases[] = {{"sound", false}, {"vibrate", true}, {"level", true}, {"huge", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->HasKey(std::string(c.key) + ".bad"), c.keptAside);
    }
    EXPECT_EQ(store->GetString("vibrate.bad"), "loud");
    EXPECT_EQ(store->GetInt("level.bad"), 57);
    EXPECT_EQ(store->GetString("huge.bad"), "12345678901");
}

TEST(PrefsDamage, DumpPrintsTextThatIsNotUtf8InsteadOfAborting) {
    const tt_test::ScratchFolder dir("found_prefs_dump");
    {
        auto store = tt::PrefsStore::Open(dir / "prefs.sqlite");
        store->SetString("user_data.bad", "{\"name\":\"\xff\xfe\"}");
        store->SetString("\xc3", "1");
        ASSERT_TRUE(store->Flush());
    }
    CLI::App app;
    tt::PrefsCommand command(app);
    const std::string folder = dir.path().string();
    const char* argv[] = {"tracetint", "prefs", "dump", "--data-dir", folder.c_str()};
    app.parse(5, argv);
    std::ostringstream out, err;
    EXPECT_EQ(command.Run(out, err), 0);
    EXPECT_EQ(
        out.str(),
        "{\"user_data.bad\":\"{\\\"name\\\":\\\"\xef\xbf\xbd\xef\xbf\xbd\\\"}\",\"\xef\xbf\xbd\":\"1\"}\n");
}

}  // namespace
