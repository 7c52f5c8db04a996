/*
 * Covers the storage layer in three steps: direct file reads and writes, the rules that turn names
 * and URLs into paths, and background requests for content files. Tests that touch the disk work
 * in their own scratch folder and compare complete directory listings where leftovers matter.
 * Requests deliver their result through the main-thread queue, so their test has to drain it with
 * PumpUntilDone before looking at them.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/storage/file_request.h"
#include "engine/storage/main_thread_queue.h"
#include "engine/storage/storage_paths.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(Files, AtomicWriteReplacesContentsAndLeavesNoTemporaryFiles) {
    const tt_test::ScratchFolder dir("found_files_test_atomic");
    // Nothing here creates "sub", so the first write has to make the missing parent folder itself.
    const fs::path file = dir / "sub" / "save.json";
    ASSERT_TRUE(tt::WriteTextFileAtomic(file, "first"));
    ASSERT_TRUE(tt::WriteTextFileAtomic(file, "second"));
    EXPECT_EQ(tt::ReadTextFile(file), "second");
    // Comparing the full listing, not just the file's presence, is what would expose a temporary
    // left behind by either write.
    EXPECT_EQ(tt::ListDirectory(dir / "sub"), std::vector<std::string>{"save.json"});
}

TEST(Files, FailedWriteKeepsTheOldFile) {
    const tt_test::ScratchFolder dir("found_files_test_failed");
    const fs::path file = dir / "save.json";
    ASSERT_TRUE(tt::WriteTextFileAtomic(file, "kept"));
    fs::create_directories(dir / "blocker");  // a folder cannot be replaced by a file
    std::string error;
    EXPECT_FALSE(tt::WriteTextFileAtomic(dir / "blocker", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(tt::ReadTextFile(file), "kept");
    // The failed write leaves no temporary either: only the folder and the older file are listed.
    EXPECT_EQ(tt::ListDirectory(dir), (std::vector<std::string>{"blocker", "save.json"}));
}

TEST(Files, ReadsThatCannotSucceedAreErrorsNamingTheFile) {
    const tt_test::ScratchFolder dir("found_files_test_reads");
    // A FIFO passes an existence check, yet opening it for a plain read waits for a writer, so its
    // kind must be checked first.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_TRUE(tt::WriteTextFileAtomic(dir / "ten.txt", "0123456789"));
    struct Case {
        fs::path file;
        std::size_t maxBytes;
        const char* reason;
    };
    const Case cases[] = {
        {"/nonexistent/file.bin", tt::NO_READ_LIMIT, "cannot open"},
        {dir.path(), tt::NO_READ_LIMIT, "folder"},                // used to throw std::ios_failure
        {dir / "fifo", tt::NO_READ_LIMIT, "not a regular file"},  // nobody writes: used to block
        {"/dev/zero", tt::NO_READ_LIMIT, "not a regular file"},   // never ends
        {dir / "ten.txt", 9, "larger than 9 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string bytesError, textError;
        EXPECT_FALSE(tt::ReadFileBytes(c.file, &bytesError, c.maxBytes));
        EXPECT_FALSE(tt::ReadTextFile(c.file, &textError, c.maxBytes));
        // Both readers must give the same message for the same file, so a change to one that
        // misses the other fails here.
        EXPECT_EQ(bytesError, textError);
        EXPECT_NE(bytesError.find(c.file.string()), std::string::npos) << bytesError;
        EXPECT_NE(bytesError.find(c.reason), std::string::npos) << bytesError;
    }
    // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9 in the table
    // above. A null error pointer is accepted.
    EXPECT_EQ(tt::ReadTextFile(dir / "ten.txt", nullptr, 10), "0123456789");
    EXPECT_TRUE(tt::ListDirectory("/nonexistent/folder").empty());
}

TEST(Files, TemporariesOfWritersNoLongerRunningAreRemovedOthersStay) {
    const tt_test::ScratchFolder dir("found_files_test_stale");
    // Yields a process id that was real but is no longer running. The child leaves through _exit,
    // which skips exit handlers and buffered output inherited from the test, and waitpid reaps it;
    // an unreaped child would still count as an existing process.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(::getpid());
    // The pattern is a dot, the final name, ".tmp-", the writer's process id, a dash and a number.
    // The second name contains ".tmp-" twice, so the id has to be taken from the last one.
    const std::vector<std::string> stale = {".shot.png.tmp-" + dead + "-0",
                                            ".a.b.tmp-x.png.tmp-" + dead + "-12"};
    // Near misses stay: a running writer, no leading dot, an empty number, no number at all, and
    // "1x", which is not a process id.
    const std::vector<std::string> kept = {
        ".shot.png.tmp-" + alive + "-0",  // a write in progress
        "shot.png.tmp-" + dead + "-0",    // not of our naming
        ".shot.png.tmp-" + dead + "-",   ".shot.png.tmp-" + dead, ".shot.png.tmp-1x-2", "shot.png"};
    for (const auto& name : stale) ASSERT_TRUE(tt::WriteTextFileAtomic(dir / name, "x"));
    for (const auto& name : kept) ASSERT_TRUE(tt::WriteTextFileAtomic(dir / name, "x"));
    EXPECT_EQ(tt::RemoveStaleTemporaries(dir), 2);
    auto expected = kept;
    // The listing is compared element by element, so the expected names have to be in sorted order
    // too.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tt::ListDirectory(dir), expected);
}

TEST(StoragePaths, JoinUnderRefusesNamesThatEscapeTheRoot) {
    struct Case {
        // Any ".." component is refused, even in "a/../b", which would end up inside the root.
        // Dots within a name, as in "b..c", are ordinary characters, and "." components are
        // dropped.
        const char* relative;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"Level0001.png", fs::path("/root/Level0001.png")},
        {"SavedImage/a.png", fs::path("/root/SavedImage/a.png")},
        {"a/./b.json", fs::path("/root/a/b.json")},
        {"a/b..c", fs::path("/root/a/b..c")},
        {"", std::nullopt},
        {"..", std::nullopt},
        {"../secret", std::nullopt},
        {"a/../../secret", std::nullopt},
        {"a/../b", std::nullopt},
        {"/etc/passwd", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(tt::JoinUnder("/root", c.relative), c.expected);
    }
}

TEST(StoragePaths, FileUrlsMapToLocalPaths) {
    struct Case {
        // Only an empty host or "localhost" counts as local. Percent escapes are decoded, "%2F"
        // included, so "a%2Fb" becomes two path components. A plain path is not a URL and gives
        // nothing.
        const char* url;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"file:///opt/content", fs::path("/opt/content")},
        {"file://localhost/opt/content", fs::path("/opt/content")},
        {"file:///my%20content/a%2Fb", fs::path("/my content/a/b")},
        {"file://otherhost/x", std::nullopt},
        {"http://example.com/x", std::nullopt},
        {"/plain/path", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(tt::PathFromFileUrl(c.url), c.expected);
    }
}

// Drains completions until the request is done, as the frame loop would.
void PumpUntilDone(const tt::FileRequest& request) {
    // Gives up after 2000 rounds, at least two seconds, without reporting it, so callers must
    // check isDone themselves.
    for (int i = 0; i < 2000 && !request.isDone(); ++i) {
        tt::RunMainThreadPosts();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(StoragePaths, ContentIsFoundBesideTheExecutableOrAboveIt) {
    const tt_test::ScratchFolder scratch("found_files_test_content_near");
    const fs::path root = scratch.path();
    const fs::path bin = root / "build" / "bin";
    fs::create_directories(bin);
    // The folders are added step by step to show the search order. With none present the result is
    // a path that does not exist.
    EXPECT_EQ(tt::ContentFolderNear(bin), bin / "content") << "neither: the first place looked";
    fs::create_directories(root / "build" / "content");
    EXPECT_EQ(tt::ContentFolderNear(bin), root / "build" / "content") << "the build tree";
    // In std::filesystem the parent of "bin/" is "bin", so a trailing slash would make a plain
    // parent step stay in the same folder.
    EXPECT_EQ(tt::ContentFolderNear(bin.string() + "/"), root / "build" / "content")
        << "SDL's base path ends in /";
    // Both candidates exist now, and the one beside the executable wins.
    fs::create_directories(bin / "content");
    EXPECT_EQ(tt::ContentFolderNear(bin), bin / "content") << "an installed game";
}

TEST(FileRequests, CompleteOnTheMainThreadWithContentsOrError) {
    const tt_test::ScratchFolder dir("found_files_test_requests");
    ASSERT_TRUE(tt::WriteTextFileAtomic(dir / "ZaverUdod" / "Level0001.json", "{\"regions\":[]}"));
    tt::SetContentRoot("file://" + dir.path().string());
    ASSERT_TRUE(tt::IsContentRootUrl());

    const auto mainThread = std::this_thread::get_id();
    std::thread::id callbackThread;
    auto found = tt::RequestContentFile("ZaverUdod/Level0001.json",
                                        [&](const tt::FileRequest&) { callbackThread = std::this_thread::get_id(); });
    auto missing = tt::RequestContentFile("ZaverUdod/Level0002.json");
    // A refused path still returns a request, which completes later with an error, so callers
    // handle it like a missing file.
    auto escaping = tt::RequestContentFile("../outside.json");
    EXPECT_FALSE(found->isDone());  // nothing completes until the main thread drains

    // All requests share one queue, so pumping for the first may finish the others too; their
    // turns then end at once.
    for (const auto* request : {found.get(), missing.get(), escaping.get()}) PumpUntilDone(*request);
    ASSERT_TRUE(found->succeeded());
    EXPECT_EQ(found->text(), "{\"regions\":[]}");
    EXPECT_TRUE(callbackThread == mainThread);
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->succeeded());
    EXPECT_NE(missing->error.find("Level0002.json"), std::string::npos);
    EXPECT_TRUE(escaping->isDone());
    EXPECT_FALSE(escaping->error.empty());
}

}  // namespace
