/*
 * Checks how a database of level templates fills a sliding window of loaded levels, and how it
 * loads and releases one gallery level at a time. Small JSON files are written to a scratch folder
 * and read through a real asset loader, so loads finish only while the loader is being updated.
 * Tests therefore start a load, pump until a condition holds, then look at the window, the icons
 * or the captured log. The gallery flag is static and shared by all databases, so it has to be
 * cleared between tests.
 */
#include "game/drawing/level_data_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log_capture.h"
#include "tests/support/scratch_folder.h"

namespace game::AssetManagement {
namespace {

namespace fs = std::filesystem;

// A content folder with four small level templates (level1..level4, icons "iconN") and a
// broken one, and a database over them.
class LevelDataBaseTest : public ::testing::Test {
protected:
    // The loader has to exist before the database, which is built over a reference to it, and the
    // references are set before any test asks for a level.
    void SetUp() override {
        root = scratch_.path();
        fs::create_directories(root / "levels");
        for (int i = 1; i <= 4; ++i) {
            // The temporary stream closes at the end of the statement, so the file is complete on
            // disk before a load can open it.
            std::ofstream(root / "levels" / ("level" + std::to_string(i) + ".json"))
                << R"({"icon": "icon)" << i << R"("})";
            catalogue.drawLevelRefs.push_back("levels/level" + std::to_string(i) + ".json");
        }
        std::ofstream(root / "levels" / "broken.json") << "{ nope";
        std::ofstream(root / "levels" / "santa.json") << R"({"idGallery": "santa", "icon": "s"})";
        catalogue.levelGalleryRefs = {{"santa", "levels/santa.json"}};
        loader = std::make_unique<tt::AssetLoader>(root);
        base = std::make_unique<LevelDataBase>(*loader);
        base->SetReferences(catalogue);
        // Being static, the flag would otherwise carry a finished gallery load from one test into
        // the next.
        LevelDataBase::IsLevelGalleryLoaded = false;
    }
    // Takes things down in reverse order: the database goes before the loader it refers to, and
    // the folder goes last.
    void TearDown() override {
        base.reset();
        loader.reset();
        fs::remove_all(root);
    }
    // Pumps the loader until `done` holds (or a generous number of frames).
    template <class F>
    void PumpUntil(F done) {
        // Gives up after 2000 rounds of at least 1 ms each without failing by itself, so the
        // expectation after the call has to report a load that never finished. The sleep leaves
        // time for work outside this thread.
        for (int i = 0; i < 2000 && !done(); ++i) {
            loader->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::vector<std::string> WindowIcons() const {
        std::vector<std::string> icons;
        for (const auto& level : base->Window()) icons.push_back(level ? level->icon : "<none>");
        return icons;
    }

    tt_test::ScratchFolder scratch_{"tt_leveldb"};
    fs::path root;
    LevelCatalogue catalogue;
    std::unique_ptr<tt::AssetLoader> loader;
    std::unique_ptr<LevelDataBase> base;
};

// Levels count from 1 and entries from 0, so the entry is (level - 1) modulo the number of
// references: level 11 of 4 gives 10 % 4 = 2, and level 83 of 40 gives 82 % 40 = 2.
TEST_F(LevelDataBaseTest, LevelNumbersWrapByTheNumberOfReferences) {
    EXPECT_EQ(base->GetLevelDrawIndex(1), 0);
    EXPECT_EQ(base->GetLevelDrawIndex(4), 3);
    EXPECT_EQ(base->GetLevelDrawIndex(5), 0);
    EXPECT_EQ(base->GetLevelDrawIndex(11), 2);
    catalogue.drawLevelRefs.resize(40, "levels/level1.json");
    base->SetReferences(catalogue);
    EXPECT_EQ(base->GetLevelDrawIndex(41), 0);
    EXPECT_EQ(base->GetLevelDrawIndex(83), 2);
}

TEST_F(LevelDataBaseTest, GroupFillsTheWindowInOrderAndAdvancesWithWrap) {
    // The group is three levels from the given one: 3, 4 and 5, where 5 wraps to the first file.
    base->LoadLevelDrawByGroupAsync(3);
    EXPECT_FALSE(base->IsLeveDrawGroupLoaded());
    EXPECT_TRUE(base->GetLevelIcon().empty());
    PumpUntil([&] { return base->IsLeveDrawGroupLoaded(); });
    EXPECT_EQ(WindowIcons(), (std::vector<std::string>{"icon3", "icon4", "icon1"}));
    EXPECT_EQ(base->GetLevelIcon(), "icon3");
    EXPECT_EQ(base->GetLevelDrawPrefab(7)->icon, "icon3");  // the number is not used
    EXPECT_EQ(base->CurrentDrawLevelPrefab()->icon, "icon3");

    base->LoadNextDrawLevel(3);  // level 3 done: drop it, load level 6 (entry 1)
    EXPECT_EQ(base->Window().size(), 2u);
    EXPECT_FALSE(base->IsLeveDrawGroupLoaded());
    PumpUntil([&] { return base->Window().size() == 3; });
    EXPECT_EQ(WindowIcons(), (std::vector<std::string>{"icon4", "icon1", "icon2"}));

    // The group counts as loaded with exactly three entries; two were too few above, and four are
    // too many here.
    base->LoadLevelDrawAsync(1);  // a fourth entry: no longer "the group"
    PumpUntil([&] { return base->Window().size() == 4; });
    EXPECT_FALSE(base->IsLeveDrawGroupLoaded());
}

// A broken template still takes its place in the window as an empty entry. Without it the group
// would never reach three entries, and the later levels would move up one place.
TEST_F(LevelDataBaseTest, FailedLoadIsLoggedAndLeavesAnEmptyEntry) {
    catalogue.drawLevelRefs = {"levels/level1.json", "levels/broken.json", "levels/level2.json"};
    base->SetReferences(catalogue);
    tt::LogCapture logs;
    base->LoadLevelDrawByGroupAsync(1);
    PumpUntil([&] { return base->IsLeveDrawGroupLoaded(); });
    EXPECT_EQ(WindowIcons(), (std::vector<std::string>{"icon1", "<none>", "icon2"}));
    EXPECT_EQ(logs.Count("Loading Asset Failed!"), 1u);
}

TEST_F(LevelDataBaseTest, GalleryLoadsByIdAndUnknownIdsAreLogged) {
    tt::LogCapture logs;
    // An unknown id is reported within the call itself, so no pumping is needed before the log is
    // read.
    base->LoadLevelGalleryAsync("nope");
    EXPECT_TRUE(
        logs.Contains("Load Level Draw Async ERR : The given key 'nope' was not present in the dictionary."));
    EXPECT_FALSE(LevelDataBase::IsLevelGalleryLoaded);

    base->LoadLevelGalleryAsync("santa");
    PumpUntil([&] { return LevelDataBase::IsLevelGalleryLoaded; });
    ASSERT_TRUE(base->GetCurrentLevelGalleryPrefab());
    EXPECT_EQ(base->GetCurrentLevelGalleryPrefab()->idGallery, "santa");
    base->ReleaseLevelGallery();
    EXPECT_FALSE(base->GetCurrentLevelGalleryPrefab());
    // Releasing must also give up the loader's handle for the file, not just the database's own
    // pointer.
    EXPECT_FALSE(loader->OperationHandle({"levels/santa.json"}).IsValid());
}

TEST_F(LevelDataBaseTest, QuitCancelsPendingLoadsAndReleasesTheWindow) {
    base->LoadLevelDrawByGroupAsync(1);
    // Stops pumping at the first entry, so the other two loads of the group have not reached the
    // window when the quit comes.
    PumpUntil([&] { return base->Window().size() == 1; });
    tt::LogCapture logs;
    base->OnApplicationQuit();
    EXPECT_TRUE(base->Window().empty());
    EXPECT_FALSE(loader->OperationHandle({"levels/level1.json"}).IsValid());
    // The cancellation is reported through the loader's updates, after the quit has returned; the
    // cancelled loads must not add entries to the emptied window.
    PumpUntil([&] { return logs.Contains("Load Level Draw Async ERR : A task was canceled."); });
    EXPECT_TRUE(logs.Contains("Load Level Draw Async ERR : A task was canceled."));
    EXPECT_TRUE(base->Window().empty());
}

}  // namespace
}  // namespace game::AssetManagement
