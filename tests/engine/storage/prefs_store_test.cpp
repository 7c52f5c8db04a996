/*
 * Checks that values put in a store come back after it is closed and reopened, and that the
 * command line reads the same file. Tests write through one store, flush it, let an inner block
 * destroy it, and open the path again, so the later checks see only what reached the disk. The
 * last test writes that way too, then parses real argument lists and compares exit status and
 * printed text.
 */
#include "engine/storage/prefs_store.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <sstream>

#include "engine/storage/files.h"
#include "engine/storage/prefs_command.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class PrefsStoreTest : public testing::Test {
protected:
    // Opens the same path on each call, so a second store in a test reads what an earlier one
    // flushed. The scratch folder belongs to the fixture object, so one test's file is not seen by
    // the next.
    std::unique_ptr<tt::PrefsStore> Reopen() {
        std::string error;
        auto store = tt::PrefsStore::Open(dir / "prefs.sqlite", &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    tt_test::ScratchFolder dir{"found_prefs"};
};

TEST_F(PrefsStoreTest, FlushedValuesSurviveReopenWithTheirTypes) {
    {
        auto store = Reopen();
        // Zero is stored on purpose: read back with a default of 1, it shows that a stored zero is
        // not mistaken for a missing key.
        store->SetInt("music", 0);
        store->SetFloat("taichi_Threshold", 0.01f);
        store->SetString("user_data", "{\"name\":\"Me\"}");
        // Quotes and SQL in a key must be kept as plain data, or this key would break the
        // statement or the table.
        store->SetString("it's; DROP TABLE prefs;--", "\"quoted\"");
        ASSERT_TRUE(store->Flush());
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("music", 1), 0);
    EXPECT_EQ(store->GetFloat("taichi_Threshold"), 0.01f);
    EXPECT_EQ(store->GetString("user_data"), "{\"name\":\"Me\"}");
    EXPECT_EQ(store->GetString("it's; DROP TABLE prefs;--"), "\"quoted\"");
    // A key read as another type than it holds gives the default unless the meaning is clear.
    EXPECT_EQ(store->GetInt("user_data", 7), 7);
    EXPECT_EQ(store->GetString("music", "none"), "none");
    // An integer does convert to a float: the stored 0 comes back as 0.0, not as the default 2.5.
    EXPECT_EQ(store->GetFloat("music", 2.5f), 0.0f);
}

TEST_F(PrefsStoreTest, OnlyFlushedChangesReachTheFile) {
    {
        auto store = Reopen();
        store->SetInt("level", 4);
        store->SetInt("gone", 1);
        ASSERT_TRUE(store->Flush());
        // These two changes stay in memory, so the reopened store still has level 4 and the key
        // "gone".
        store->SetInt("level", 5);
        store->DeleteKey("gone");
        // destroyed without a flush, as a killed process would leave it
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("level"), 4);
    EXPECT_TRUE(store->HasKey("gone"));
}

TEST_F(PrefsStoreTest, DeletesArePersistedByTheNextFlush) {
    {
        auto store = Reopen();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("a");
        ASSERT_TRUE(store->Flush());
    }
    {
        auto store = Reopen();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        // The clear and the new key go out in the same flush. Were the clear applied last, "c"
        // would be lost; were it skipped, "b" would remain and the count would be 2.
        store->DeleteAll();
        store->SetInt("c", 3);  // set after the clear: kept
        ASSERT_TRUE(store->Flush());
    }
    auto store = Reopen();
    EXPECT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(PrefsStoreTest, AFileThatIsNotAStoreIsKeptAsideAndAFreshStoreStarts) {
    ASSERT_TRUE(tt::WriteTextFileAtomic(dir / "prefs.sqlite", std::string(4096, 'x')));
    std::string error;
    auto store = tt::PrefsStore::Open(dir / "prefs.sqlite", &error);
    ASSERT_TRUE(store);
    // The open succeeds and still fills the error text, so a non-empty message alone does not mean
    // failure.
    EXPECT_NE(error.find("moved aside"), std::string::npos);
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_EQ(tt::ReadTextFile(dir / "prefs.sqlite.bad"), std::string(4096, 'x'));
    store->SetInt("x", 1);
    EXPECT_TRUE(store->Flush());
}

// Runs "prefs ..." the way the executable does; returns the exit status.
int RunPrefs(std::vector<std::string> args, std::string& out, std::string& err) {
    CLI::App app;
    // The command registers its options on the app, so it has to exist before the parse.
    tt::PrefsCommand command(app);
    // The parser skips the first entry as the program name. The other pointers borrow from args,
    // which outlives the parse.
    std::vector<const char*> argv{"tracetint"};
    for (const auto& a : args) argv.push_back(a.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
    EXPECT_TRUE(command.WasChosen());
    std::ostringstream outStream, errStream;
    const int status = command.Run(outStream, errStream);
    out = outStream.str();
    err = errStream.str();
    return status;
}

TEST_F(PrefsStoreTest, CommandPrintsTheStoreAsJsonAndSingleValues) {
    {
        auto store = Reopen();
        store->SetInt("music", 1);
        store->SetFloat("taichi_Threshold", 0.01f);
        store->SetString("levelRateData", "3|8|15");
        store->SetString("user_data", "{\"level\":1}");
        ASSERT_TRUE(store->Flush());
    }
    std::string out, err;
    EXPECT_EQ(RunPrefs({"prefs", "dump", "--data-dir", dir.path().string()}, out, err), 0);
    // Keys come out in name order, not in the order they were set. The float prints as 0.01
    // without the digits of a widened double, and quotes inside a string are escaped.
    EXPECT_EQ(out, "{\"levelRateData\":\"3|8|15\",\"music\":1,\"taichi_Threshold\":0.01,"
                   "\"user_data\":\"{\\\"level\\\":1}\"}\n");
    EXPECT_EQ(RunPrefs({"prefs", "get", "user_data", "--data-dir", dir.path().string()}, out, err), 0);
    // A single string is printed raw, without the outer quotes and escapes of the dump.
    EXPECT_EQ(out, "{\"level\":1}\n");
    EXPECT_EQ(RunPrefs({"prefs", "--data-dir", dir.path().string(), "get", "music"}, out, err), 0);
    EXPECT_EQ(out, "1\n");
    EXPECT_EQ(RunPrefs({"prefs", "get", "absent", "--data-dir", dir.path().string()}, out, err), 1);
    EXPECT_NE(err.find("absent"), std::string::npos);
    // A folder that does not exist is an error with a message, not an empty dump.
    EXPECT_EQ(RunPrefs({"prefs", "dump", "--data-dir", (dir / "nowhere").string()}, out, err), 1);
    EXPECT_FALSE(err.empty());
}

}  // namespace
