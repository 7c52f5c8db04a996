// Level file names and paths, region list reading, and the loader's sequence up to LoadLevelComplete.
#include "game/coloring/level_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <thread>

#include "engine/core/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/main_thread_queue.h"
#include "engine/storage/png_codec.h"
#include "game/coloring/level_loader.h"
#include "game/coloring/region_params.h"
#include "game/core/event_controller.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using game::LevelFile;

// The number is padded to at least four digits: 7 gives 0007, while 12345 keeps all five. The
// three files of a level share that stem, and the stroke picture is told apart only by its _1
// suffix.
TEST(LevelFiles, NamesPadTheNumberToFourDigitsWithoutCutting) {
    const struct {
        int level;
        LevelFile file;
        const char* name;
    } cases[] = {
        {7, LevelFile::MainTexture, "Level0007.png"},
        {12, LevelFile::MainTexture, "Level0012.png"},
        {12, LevelFile::StrokeTexture, "Level0012_1.png"},
        {12, LevelFile::RegionList, "Level0012.json"},
        {12345, LevelFile::MainTexture, "Level12345.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::LevelFileName(c.level, c.file), c.name) << c.level;
    EXPECT_EQ(game::LevelFilePath("/content", game::CategoryTypes::Vehicle, 7, LevelFile::StrokeTexture),
              "/content/ZaverUdod/Vehicle/Level0007_1.png");
    // This root already ends in a slash and the one above does not; both must give exactly one
    // separator before the next folder.
    EXPECT_EQ(game::LevelFilePath("jar:file:///app.apk!/assets/", game::CategoryTypes::Vehicle, 7, LevelFile::RegionList),
              "jar:file:///app.apk!/assets/ZaverUdod/Vehicle/Level0007.json");
}

// The extremes of int are included because a minus sign or ten digits may change the file name,
// but must not add a separator or a parent step.
TEST(LevelFiles, NoLevelNumberLeadsOutOfTheCategoryFolder) {
    for (int level : {INT_MIN, -1, 0, 1, INT_MAX}) {
        for (LevelFile file : {LevelFile::MainTexture, LevelFile::StrokeTexture, LevelFile::RegionList}) {
            const fs::path path = game::LevelFilePath("/content", game::CategoryTypes::Vehicle, level, file);
            // Comparing the parent as a path proves that the number stayed inside the last
            // component, whatever that component looks like.
            EXPECT_EQ(path.parent_path(), fs::path("/content/ZaverUdod/Vehicle")) << path;
            EXPECT_EQ(path.filename().string().find(".."), std::string::npos) << path;
        }
    }
}

TEST(LevelFiles, UrlRootsAreReadByRequest) {
    EXPECT_TRUE(game::IsRequestPath("jar:file:///data/app.apk!/assets/ZaverUdod/Vehicle/Level0001.png"));
    EXPECT_TRUE(game::IsRequestPath("file:///opt/game/content/ZaverUdod/Vehicle/Level0001.png"));
    EXPECT_FALSE(game::IsRequestPath("/opt/game/content/ZaverUdod/Vehicle/Level0001.png"));
}

// The first record mixes upper and lower case in its keys and carries an extra z and note. Both
// records say indexElement 0, and reading keeps that duplicate as it stands; numbering by position
// happens later, in the loader.
TEST(RegionList, KeysMatchWithoutCaseAndExtraKeysAreIgnored) {
    const auto list = game::ParseSpriteDataJson(R"({"Data": [
        {"startPos": {"x": 1, "y": 2, "z": 9}, "CENTERPOS": {"x": 3, "y": 4}, "sizesprite": {"X": 5, "Y": 6},
         "indexElement": 0, "note": "extra"},
        {"startPos": {"x": 0, "y": 0}, "centerPos": {"x": 1, "y": 1}, "sizeSprite": {"x": 2, "y": 2}, "indexElement": 0}
    ]})");
    // The list is dereferenced from here on, so a failed parse has to end the test.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->data.size(), 2u);
    EXPECT_EQ(list->data[0], (game::SpriteData{{1, 2}, {3, 4}, {5, 6}, 0}));
    EXPECT_EQ(list->data[1], (game::SpriteData{{0, 0}, {1, 1}, {2, 2}, 0}));
    // Written back with the keys the files use, then read again unchanged.
    EXPECT_EQ(game::ParseSpriteDataJson(game::WriteSpriteDataJson(*list))->data, list->data);
}

// Valid JSON is not enough: a number under data, an array at the root and an object without data
// are refused too, so a missing key does not pass for an empty list. Each refusal must also fill
// in the error text.
TEST(RegionList, TextThatIsNotARegionListIsRefused) {
    for (const char* text : {"", "not json", "{\"data\": 5}", "[1, 2]", "{\"other\": []}"}) {
        std::string error;
        EXPECT_FALSE(game::ParseSpriteDataJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Two separate questions are asked of each record: whether its numbers can be used in arithmetic
// at all, and whether it can become an element. A one-pixel box passes the first and fails the
// second.
TEST(RegionList, RecordsWithNumbersBeyondAnyPictureAreRefusedBeforeAnyArithmetic) {
    using game::SpriteData;
    struct Case {
        const char* name;
        SpriteData record;
        bool inRange;
        bool element;
    };
    const Case cases[] = {
        {"a plain box", {{0, 0}, {1, 1}, {3, 4}, 0}, true, true},
        {"one pixel", {{2, 2}, {2, 2}, {0, 0}, 0}, true, false},
        {"seed outside its box", {{0, 0}, {9, 9}, {3, 4}, 0}, true, false},
        // centerPos - startPos overflowed int here (undefined behaviour, seen by UBSan).
        {"start near INT_MIN", {{INT_MIN + 1, INT_MIN + 1}, {INT_MAX, INT_MAX}, {2, 2}, 0}, false, false},
        {"negative size", {{5, 5}, {5, 5}, {-3, 4}, 0}, false, false},
        {"box past the largest picture", {{16000, 0}, {16001, 1}, {1000, 4}, 0}, false, false},
        {"size near INT_MAX", {{0, 0}, {1, 1}, {INT_MAX, INT_MAX}, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::IsRegionRecordInRange(c.record), c.inRange);
        EXPECT_EQ(game::IsElementRecord(c.record), c.element);
        // Only a record out of range spoils the whole list. One that is merely unfit to be an
        // element leaves the problem text empty, so the other regions can still load.
        EXPECT_EQ(game::RegionListProblem({{c.record}}).empty(), c.inRange);
    }
    // One record above the limit must be reported, and by the count message rather than by some
    // other complaint.
    EXPECT_NE(
        game::RegionListProblem({std::vector<SpriteData>(game::MAX_REGION_COUNT + 1)}).find("more than"),
        std::string::npos);
    // Numbers beyond 32 bits are clamped when read, not wrapped into plausible ones.
    const auto list = game::ParseSpriteDataJson(
        R"({"data": [{"startPos": {"x": 4294967297, "y": -1e300}, "centerPos": {"x": 1e300, "y": 2.5}}]})");
    ASSERT_TRUE(list);
    // 4294967297 is 2^32 + 1, which would wrap to a believable 1; it has to become INT_MAX
    // instead. The record also has no sizeSprite or indexElement, and still reads.
    EXPECT_EQ(list->data[0].startPos, (game::Int2{INT_MAX, INT_MIN}));
    // A fraction within range loses its decimals, so 2.5 reads as 2.
    EXPECT_EQ(list->data[0].centerPos, (game::Int2{INT_MAX, 2}));
}

// A level folder with a two-room picture; the loader reads it directly or by "file://" request.
class Loader : public ::testing::Test {
protected:
    // All files are written before the loader exists. Level 12 is complete, 13 has a region list
    // that does not parse, and 14 has one that parses but holds a number out of range.
    void SetUp() override {
        root_ = scratch_.path();
        const fs::path folder = root_ / "ZaverUdod" / "Vehicle";
        fs::create_directories(folder);
        tt::Image lineArt{9, 5, std::vector<std::uint8_t>(9 * 5 * 4, 0)};
        tt::Image finished{9, 5, std::vector<std::uint8_t>(9 * 5 * 4, 255)};
        // Four bytes per pixel, alpha last: for y = 0 the index is (0 + 4) * 4 + 3 = 19. Only the
        // line is opaque, which leaves two rooms, columns 0 to 3 and 5 to 8.
        for (int y = 0; y < 5; ++y) lineArt.rgba[(y * 9 + 4) * 4 + 3] = 255;  // a line at x = 4
        for (int x = 0; x < 9; ++x) finished.rgba[x * 4 + 1] = 0;            // a magenta top row
        ASSERT_TRUE(tt::SavePng(folder / "Level0012_1.png", lineArt));
        ASSERT_TRUE(tt::SavePng(folder / "Level0012.png", finished));
        // The sizes are last minus first pixel, so columns 0 to 3 give 3 and rows 0 to 4 give 4.
        // Both records carry indexElement 0 on purpose, to show that the loader renumbers them.
        ASSERT_TRUE(tt::WriteTextFileAtomic(folder / "Level0012.json", R"({"data": [
            {"startPos": {"x": 0, "y": 0}, "centerPos": {"x": 1, "y": 1}, "sizeSprite": {"x": 3, "y": 4}, "indexElement": 0},
            {"startPos": {"x": 5, "y": 0}, "centerPos": {"x": 7, "y": 1}, "sizeSprite": {"x": 3, "y": 4}, "indexElement": 0}]})"));
        ASSERT_TRUE(tt::WriteTextFileAtomic(folder / "Level0013.json", "{broken"));
        ASSERT_TRUE(tt::WriteTextFileAtomic(folder / "Level0014.json", R"({"data": [
            {"startPos": {"x": -2147483647, "y": 0}, "centerPos": {"x": 1, "y": 1}, "sizeSprite": {"x": 3, "y": 4}}]})"));
        // Levels 13 and 14 get good pictures, so that the region list is the only thing that can
        // stop them from being built.
        for (const char* level : {"Level0013", "Level0014"}) {
            fs::copy_file(folder / "Level0012.png", folder / (std::string(level) + ".png"));
            fs::copy_file(folder / "Level0012_1.png", folder / (std::string(level) + "_1.png"));
        }

        // The callback holds this fixture's address, while the controller is a shared instance.
        // The returned id is kept because TearDown needs it to take the callback out again.
        subscription_ = game::EventController::Instance().OnNotify.Add([this](game::EventName name, const auto&) {
            if (name == game::EventName::LoadLevelComplete) ++completions_;
        });
        loader_ = tt::GameObject::Create("Loader").AddComponent<game::LevelLoader>();
        engine_.Tick(0.016);
    }
    // Without this, a notification in a later test would call into a fixture that no longer
    // exists.
    void TearDown() override { game::EventController::Instance().OnNotify.Remove(subscription_); }

    // File requests complete on a worker thread: frames are given a moment of real time.
    void RunFrames(int frames) {
        // Each pass waits 2 ms, so 30 frames allow at least 60 ms for the worker. Posts run before
        // the tick, so that a result that has arrived is already in place when the frame is
        // processed.
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            tt::RunMainThreadPosts();
            engine_.Tick(0.016);
        }
    }

    // Declared first, so the engine exists before the other members and is destroyed after them.
    tt::Engine engine_;
    tt_test::ScratchFolder scratch_{"coloring_loader"};
    fs::path root_;
    // Obtained from AddComponent and not deleted by the fixture.
    game::LevelLoader* loader_ = nullptr;
    game::CallbackId subscription_ = 0;
    int completions_ = 0;
};

// One loader serves both roots in turn, so the second pass also proves that a level can be loaded
// again after ClearLevel.
TEST_F(Loader, BuildsTheLevelAndAnnouncesIt) {
    for (const std::string& root : {root_.string(), "file://" + root_.string()}) {
        // The count is per pass; left running, the second root would see 2 where exactly one event
        // is expected.
        completions_ = 0;
        loader_->contentRoot = root;
        loader_->LoadLevel(12);
        RunFrames(30);
        game::LevelFillColor* level = loader_->GeneratedLevel();
        ASSERT_TRUE(level->finalTexture && level->strokeTexture) << root;
        // The route decides the filter of the stroke texture: requested pictures are bilinear,
        // those read directly use point sampling.
        EXPECT_EQ(level->strokeTexture->filterMode(),
                  game::IsRequestPath(root) ? tt::FilterMode::Bilinear : tt::FilterMode::Point) << root;
        ASSERT_EQ(level->GetTotalSpriteCount(), 2) << root;
        EXPECT_EQ(level->spriteDataBaked[1].indexElement, 1) << root;  // numbered by position
        ASSERT_TRUE(level->ColorContainer()) << root;
        EXPECT_EQ(level->ColorContainer()->colorElementDict.size(), 2u) << root;
        // Column 7 lies in the right-hand room, columns 5 to 8, which is record 1.
        EXPECT_EQ(level->RegionAt(7, 2), 1) << root;
        EXPECT_EQ(completions_, 1) << root;
        // Decoded with the bottom row first, the file's top row is the texture's top row.
        const auto finished = tt::LoadPng(root_ / "ZaverUdod" / "Vehicle" / "Level0012.png");
        ASSERT_TRUE(finished);
        EXPECT_EQ(level->finalTexture->bytes(), tt::Texture2D::FromImage(*finished)->bytes()) << root;
        // Texture rows count from the bottom, so in a picture five rows high the magenta top row
        // is y = 4.
        EXPECT_EQ(level->finalTexture->GetPixel(0, 4), (tt::Color{1, 0, 1, 1})) << root;

        loader_->ClearLevel();
        RunFrames(1);
        EXPECT_EQ(level->ColorContainer(), nullptr);
        EXPECT_EQ(level->RegionAt(7, 2), std::nullopt);  // the pictures went with the layers
        // With its source pictures gone, GenerateTexture has to return nothing instead of an
        // image.
        EXPECT_FALSE(level->finalTexture || level->GenerateTexture());
        // Clearing empties the level but leaves its object in the scene, which is why the level
        // pointer can still be used in the checks above.
        EXPECT_NE(tt::GameObject::Find("Level"), nullptr);
    }
}

// The three levels fail at different stages: files absent, text not parsed, numbers refused.
// GeneratedLevel is dereferenced each time, so it must be there even when nothing was built.
TEST_F(Loader, MissingOrBrokenFilesBuildNothing) {
    loader_->contentRoot = root_.string();
    loader_->LoadLevel(99);  // no files at all
    RunFrames(10);
    EXPECT_EQ(loader_->GeneratedLevel()->ColorContainer(), nullptr);
    loader_->LoadLevel(13);  // pictures present, region list not JSON
    RunFrames(10);
    EXPECT_EQ(loader_->GeneratedLevel()->ColorContainer(), nullptr);
    loader_->LoadLevel(14);  // a region beyond any picture
    RunFrames(10);
    EXPECT_EQ(loader_->GeneratedLevel()->ColorContainer(), nullptr);
    // Checked once at the end, this covers all three attempts: a failed load must not be announced
    // as complete.
    EXPECT_EQ(completions_, 0);
}

}  // namespace
