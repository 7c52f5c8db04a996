/*
 * Runs the loader on real files in a scratch folder and follows an operation from request to
 * release. A load is requested, finished by a pump on the calling thread and then shared by later
 * requests for the same key until it has been released as often as it was loaded. The last test
 * drives the process-wide loader through engine frames instead of waiting on it directly.
 */
#include "engine/assets/asset_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/asset_loader_pump.h"
#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "engine/storage/storage_paths.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A content folder with a few files, removed afterwards.
class AssetLoaderTest : public ::testing::Test {
protected:
    // The order of these three members matters: the path comes from the folder and the loader from
    // the path. Destruction runs backwards, so the loader goes before its folder.
    tt_test::ScratchFolder scratch_{"asset_loader_test"};
    fs::path root = scratch_.path();
    tt::AssetLoader loader{root};

    void SetUp() override {
        Write("Levels/one.json", R"({"outlines": 3})");
        Write("Levels/broken.json", "{ not json");
        Write("notes.txt", "hello");
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    template <class T>
    tt::AsyncOperationHandle<T> LoadAndWait(const std::string& key) {
        auto handle = loader.LoadAssetAsync<T>({key});
        // Pumps until the operation has ended, well or badly, so the returned handle is done
        // either way.
        loader.WaitForCompletion(handle);
        return handle;
    }
};

TEST_F(AssetLoaderTest, LoadCompletesOnlyInThePump) {
    auto handle = loader.LoadAssetAsync<nlohmann::json>({"Levels/one.json"});
    EXPECT_TRUE(handle.IsValid());
    // Holds even if the file has already been read, because only the pump marks an operation as
    // done.
    EXPECT_FALSE(handle.isDone());
    int callbacks = 0;
    handle.Completed([&](const auto& h) {
        ++callbacks;
        EXPECT_EQ(h.status(), tt::AsyncOperationStatus::Succeeded);
    });
    loader.WaitForCompletion(handle);
    EXPECT_EQ(callbacks, 1);
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.result()->at("outlines"), 3);
    // Registering after completion runs at once.
    handle.Completed([&](const auto&) { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
}

TEST_F(AssetLoaderTest, FailedLoadsReportFailedAndLog) {
    struct Case {
        const char* key;
        const char* reason;
    };
    // The third key is refused for leaving the content folder; the last file exists, but its text
    // "hello" does not parse as JSON.
    for (const Case c : {Case{"Levels/missing.json", "missing"}, Case{"Levels/broken.json", "invalid JSON"},
                         Case{"../outside.json", "content folder"}, Case{"notes.txt", "invalid JSON"}}) {
        // A new capture for each case, so exactly one line must come from each failed load.
        tt::LogCapture log;
        auto handle = LoadAndWait<nlohmann::json>(c.key);
        EXPECT_TRUE(handle.isDone()) << c.key;
        EXPECT_EQ(handle.status(), tt::AsyncOperationStatus::Failed) << c.key;
        EXPECT_EQ(handle.result(), nullptr) << c.key;
        ASSERT_EQ(log.lines().size(), 1u) << c.key;
        EXPECT_NE(log.lines()[0].text.find(c.key), std::string::npos) << log.lines()[0].text;
        EXPECT_EQ(log.lines()[0].level, spdlog::level::warn);
    }
}

// Two loads of one key count as two uses, so the first release leaves the object loaded and the
// second drops it.
TEST_F(AssetLoaderTest, RepeatedLoadsShareOneOperationUntilReleasedAsOftenAsLoaded) {
    const tt::AssetReference reference{"notes.txt"};
    EXPECT_FALSE(loader.OperationHandle(reference).IsValid());
    auto first = LoadAndWait<std::string>(reference.key);
    auto second = loader.LoadAssetAsync<std::string>(reference);
    EXPECT_TRUE(second.isDone());  // already loaded: no second read
    EXPECT_EQ(first.result(), second.result());
    EXPECT_TRUE(loader.OperationHandle(reference) == first);

    loader.Release(first);
    EXPECT_TRUE(loader.OperationHandle(reference).IsValid());
    EXPECT_EQ(*second.result(), "hello");

    EXPECT_TRUE(loader.Release(second.result()));  // by loaded object
    EXPECT_FALSE(loader.OperationHandle(reference).IsValid());
    // The operation is shared, so its end shows in every handle, whichever one was released.
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(second.result(), nullptr);
}

TEST_F(AssetLoaderTest, ReleaseOfAnUnknownObjectLogsAndChangesNothing) {
    auto handle = LoadAndWait<std::string>("notes.txt");
    // Equal text but another object: release goes by identity, not by content.
    auto stranger = std::make_shared<std::string>("hello");
    tt::LogCapture log;
    EXPECT_FALSE(loader.Release(stranger));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(handle.IsValid());
}

TEST_F(AssetLoaderTest, ReleasedWhileLoadingNeverCompletes) {
    auto handle = loader.LoadAssetAsync<std::string>({"notes.txt"});
    bool called = false;
    handle.Completed([&](const auto&) { called = true; });
    loader.Release(handle);
    EXPECT_FALSE(handle.IsValid());
    // Waiting on a released handle has to return instead of blocking for a result that never
    // comes.
    loader.WaitForCompletion(handle);
    auto again = LoadAndWait<std::string>("notes.txt");  // a fresh operation, the stale one ignored
    EXPECT_FALSE(called);
    EXPECT_EQ(*again.result(), "hello");
}

// The operation is stored under its key with the type first asked for. The text is valid JSON, so
// the second load fails on the type alone, and the first stays untouched.
TEST_F(AssetLoaderTest, LoadingOneReferenceAsTwoTypesFailsTheSecond) {
    auto text = LoadAndWait<std::string>("Levels/one.json");
    auto json = LoadAndWait<nlohmann::json>("Levels/one.json");
    EXPECT_EQ(text.status(), tt::AsyncOperationStatus::Succeeded);
    EXPECT_EQ(json.status(), tt::AsyncOperationStatus::Failed);
    EXPECT_TRUE(loader.OperationHandle({"Levels/one.json"}) == text);
}

}  // namespace

namespace {

TEST(AssetLoaderPump, CompletesLoadsOfTheMainLoaderDuringEngineFrames) {
    const tt_test::ScratchFolder root{"asset_pump_test"};
    std::ofstream(root / "note.txt") << "pumped";
    // The content root is global, so it is put back at the end for the tests that follow.
    const std::string previousRoot = tt::ContentRoot();
    tt::SetContentRoot(root.path().string());
    {
        tt::Engine engine;
        tt::InstallAssetLoaderPump(engine);
        auto handle = tt::AssetLoader::Main().LoadAssetAsync<std::string>({"note.txt"});
        // The number of frames a load needs is not fixed, so the loop polls, sleeping 1 ms a
        // frame, and gives up after 500 frames instead of hanging.
        for (int frame = 0; frame < 500 && !handle.isDone(); ++frame) {
            engine.Tick(0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(handle.isDone());
        EXPECT_EQ(*handle.result(), "pumped");
        // The main loader outlives this test, so the entry would otherwise stay loaded.
        tt::AssetLoader::Main().Release(handle);
    }
    tt::SetContentRoot(previousRoot);
}

}  // namespace
