// The coloring flow: opening and leaving pictures, fills, undo and redo, ad pacing, snapshots and
// the progress that must survive anything.
#include "game/coloring/flow/touch_to_fill.h"
#include "game/core/remote_config_control.h"
#include "tests/game/coloring/flow_fixture.h"

namespace {

using coloring_test::ColoringFlow;
using game::ColoringState;
namespace fs = std::filesystem;

const tt::Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1}, GREEN{0, 1, 0, 1};

TEST_F(ColoringFlow, EventsAreAcceptedOnlyInTheirState) {
    Build();
    game::Post(game::LoadLevelColoring{1, game::CategoryTypes::Vehicle});
    game::Post(game::LoadLevelColoring{1, game::CategoryTypes::Vehicle});  // a double tap on the entry
    Tick(20);
    ASSERT_EQ(controller->State(), ColoringState::Playing);
    EXPECT_EQ(LogCount("filePath = "), 1u);
    EXPECT_EQ(AnalyticsCount("\"_start\""), 1u);

    game::Post(game::BackToMenuFromColoring{});
    game::Post(game::BackToMenuFromColoring{});
    EXPECT_EQ(controller->State(), ColoringState::Idle);
    EXPECT_EQ(AnalyticsCount("\"_quit\""), 1u);
    // Leaving without a fill saves the empty record and writes no picture.
    EXPECT_EQ(
        SaveFileText(),
        R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{"1":{"category":0,"level":1,"zaverUdodedDatas":{}}}}}})");
    EXPECT_FALSE(fs::exists(game::DataController::GetThumbnailPath(game::CategoryTypes::Vehicle, 1)));

    game::Post(game::StartFillColor{0});  // not playing: nothing recorded
    game::Post(game::FinishColoring{});
    EXPECT_EQ(controller->State(), ColoringState::Idle);

    // A finished picture reports its end once: leaving it afterwards is no drop.
    Open(1);
    game::Post(game::FinishColoring{});
    game::Post(game::FinishColoring{});
    EXPECT_EQ(controller->State(), ColoringState::Finished);
    game::Post(game::BackToMenuFromColoring{});
    EXPECT_EQ(AnalyticsCount("\"_finish\""), 1u);
    EXPECT_EQ(AnalyticsCount("\"_quit\""), 1u);
}

TEST_F(ColoringFlow, FillsUndoAndRedo) {
    Build();
    Open(1);
    Fill(0, RED);
    Fill(0, BLUE);
    Fill(0, BLUE);  // already that colour: nothing recorded
    EXPECT_EQ(Data().gameData.stepCount, 2);
    game::Post(game::Undo{});
    EXPECT_EQ(Record().GetZaverUdodedData(0)->colorHex, "FF0000FF");
    game::Post(game::Undo{});
    // Undoing the first fill forgets the element instead of saving it as white.
    EXPECT_EQ(Record().GetZaverUdodedData(0), nullptr);
    EXPECT_EQ(Data().gameData.tempHistory.size(), 2u);
    game::Post(game::Undo{});  // nothing left to undo
    game::Post(game::Forward{});
    EXPECT_EQ(Record().GetZaverUdodedData(0)->colorHex, "FF0000FF");
    Fill(1, GREEN);
    EXPECT_TRUE(Data().gameData.tempHistory.empty());
    game::Post(game::Forward{});
    EXPECT_EQ(Record().GetZaverUdodedData(0)->colorHex, "FF0000FF");
    EXPECT_EQ(Data().gameData.stepCount, 3);  // undo and redo are not steps
    EXPECT_FLOAT_EQ(Data().GetLevelColorAccuracy(controller->GetTotalShapeCount()), 2.0f / 3.0f);

    // A second finger on the screen: taps do not fill.
    tt::Input::InjectTouchDown(1, {10, 10});
    tt::Input::InjectTouchDown(2, {50, 10});
    tt::Input::BeginFrame();
    Fill(2, RED);
    EXPECT_EQ(Record().GetZaverUdodedData(2), nullptr);
    EXPECT_FLOAT_EQ(Data().GetLevelColorAccuracy(0), 0.0f);
}

TEST_F(ColoringFlow, InterstitialsArePacedByFillsAndColourChoices) {
    game::RemoteConfigControl::coloringShowAdStep = 7;
    game::RemoteConfigControl::chooseColorShowAdStep = 5;
    Build();
    std::vector<std::string> requests;
    controller->requestInterstitial = [&](const std::string& placement) { requests.push_back(placement); };
    auto count = [&](const char* placement) {
        return std::count(requests.begin(), requests.end(), placement);
    };
    Open(1);
    const tt::Color colors[] = {RED, BLUE};
    for (int i = 1; i <= 14; ++i) {
        game::Post(game::StartFillColor{0});  // colours alternate through the choices below
        game::Post(game::ChooseColor{colors[i % 2]});
        game::Post(game::Undo{});
        game::Post(game::Forward{});
        TickFor(i == 7 ? 0.45 : 0.55);
        if (i == 7) {
            EXPECT_EQ(count("fill_color"), 0);  // 0.4 s fill + 0.1 s
            TickFor(0.1);
            EXPECT_EQ(count("fill_color"), 1);
        }
    }
    EXPECT_EQ(count("fill_color"), 2);
    EXPECT_EQ(count("choose_color"), 2);  // choices 5 and 10
}

TEST_F(ColoringFlow, SnapshotsBelongToTheirPicture) {
    Build();
    Open(1);
    Fill(0, RED);
    TickFor(0.5);
    std::weak_ptr<tt::Texture2D> first = controller->capturePicture->capturedTexture;
    ASSERT_FALSE(first.expired());
    Fill(1, BLUE);
    TickFor(0.5);
    EXPECT_TRUE(first.expired());  // replaced captures are released

    // Leaving before the fill's snapshot is due captures it at once; none runs afterwards.
    Fill(2, GREEN);
    EXPECT_TRUE(controller->IsSnapshotPending());
    game::Post(game::BackToMenuFromColoring{});
    EXPECT_FALSE(controller->IsSnapshotPending());
    EXPECT_EQ(controller->capturePicture->capturedTexture, nullptr);
    EXPECT_TRUE(fs::exists(game::DataController::GetThumbnailPath(game::CategoryTypes::Vehicle, 1)));
    TickFor(1.0);
    EXPECT_EQ(controller->capturePicture->capturedTexture, nullptr);
    EXPECT_NE(Data().GetLevelSavedThumbnail(game::CategoryTypes::Vehicle, 1), nullptr);
}

TEST_F(ColoringFlow, ProgressIsWrittenSoonAfterEveryChange) {
    Build();
    Open(1);
    TickFor(1.1);
    auto saved = [&](int element) {
        Data().WaitForWrites();
        return SaveFileText().find("\"" + std::to_string(element) + "\":{\"elementIndex\"") !=
               std::string::npos;
    };
    Fill(0, RED);
    Tick();
    EXPECT_TRUE(saved(0));
    // Writes are coalesced: at most one a second...
    Fill(1, BLUE);
    Tick();
    EXPECT_FALSE(saved(1));
    TickFor(1.0);
    EXPECT_TRUE(saved(1));
    // ...and at once when the game is paused or quits.
    Fill(2, GREEN);
    Tick();
    EXPECT_FALSE(saved(2));
    engine.SendApplicationPause(true);
    EXPECT_TRUE(saved(2));
    // The snapshot too, although the fill is still animating.
    EXPECT_TRUE(fs::exists(game::DataController::GetThumbnailPath(game::CategoryTypes::Vehicle, 1)));
    game::Post(game::Undo{});
    engine.SendApplicationQuit();
    EXPECT_FALSE(saved(2));
}

TEST_F(ColoringFlow, UnreadableSaveFileIsKeptAsideAndReadableRecordsKept) {
    const std::string damaged =
        R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{"1":{"category":0,"level":1,"zaverUdodedDatas":{"2":{"elementIndex":2,"colorHex":"00FF00FF"}}},"2":{"categ)";
    ASSERT_TRUE(tt::WriteTextFileAtomic(game::DataController::GetSavePath(), damaged));
    Build();
    fs::path bad = game::DataController::GetSavePath();
    bad += ".bad";
    EXPECT_EQ(tt::ReadTextFile(bad).value_or(""), damaged);
    EXPECT_EQ(
        SaveFileText(),
        R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{"1":{"category":0,"level":1,"zaverUdodedDatas":{"2":{"elementIndex":2,"colorHex":"00FF00FF"}}}}}}})");
    // The kept record reopens with its fill although it has no snapshot.
    Open(1);
    EXPECT_FLOAT_EQ(Shown(2), 1.0f);
    EXPECT_FALSE(Data().gameData.isFirstStartLevel);
}

TEST_F(ColoringFlow, AMissingSnapshotCostsOnlyItsOwnPicture) {
    ASSERT_TRUE(tt::WriteTextFileAtomic(
        game::DataController::GetSavePath(),
        R"({"categoryDatas":{"Vehicle":{"levelSavedDatas":{"1":{"category":0,"level":1,"zaverUdodedDatas":{}},"2":{"category":0,"level":2,"zaverUdodedDatas":{}},"3":{"category":0,"level":3,"zaverUdodedDatas":{}},"4":{"category":0,"level":4,"zaverUdodedDatas":{}}}}}})"));
    const tt::Image snapshot{2, 2, std::vector<std::uint8_t>(16, 200)};
    ASSERT_TRUE(
        tt::SavePng(game::DataController::GetThumbnailPath(game::CategoryTypes::Vehicle, 1), snapshot));
    ASSERT_TRUE(tt::WriteTextFileAtomic(
        game::DataController::GetThumbnailPath(game::CategoryTypes::Vehicle, 3), "not a png"));
    ASSERT_TRUE(
        tt::SavePng(game::DataController::GetThumbnailPath(game::CategoryTypes::Vehicle, 4), snapshot));
    Build();
    Tick(10);
    EXPECT_TRUE(game::DataController::IsAllThumbnailLoaded());
    for (int level : {1, 4})
        EXPECT_NE(Data().GetLevelSavedThumbnail(game::CategoryTypes::Vehicle, level), nullptr) << level;
    for (int level : {2, 3})
        EXPECT_EQ(Data().GetLevelSavedThumbnail(game::CategoryTypes::Vehicle, level), nullptr) << level;
    EXPECT_EQ(LogCount("File not found : "), 1u);
    EXPECT_EQ(LogCount("Fail to load : "), 1u);
}

TEST_F(ColoringFlow, APictureWithoutItsRegionListIsNotBuiltFromThePreviousOne) {
    Build();
    Open(1);
    game::Post(game::BackToMenuFromColoring{});
    game::Post(game::LoadLevelColoring{2, game::CategoryTypes::Vehicle});
    Tick(20);
    EXPECT_EQ(controller->State(), ColoringState::Idle);  // back on the list
    EXPECT_TRUE(controller->CurrentLevel()->spriteDataBaked.empty());
    EXPECT_EQ(controller->CurrentLevel()->ColorContainer(), nullptr);
    EXPECT_EQ(LogCount("Toast: This picture could not be opened"), 1u);
}

TEST_F(ColoringFlow, TapsFindTheirRegion) {
    Build();
    Open(1);
    game::TouchToFill* touch = controller->CurrentLevel()->GetComponent<game::TouchToFill>();
    ASSERT_NE(touch, nullptr);
    auto screenOfPixel = [&](float x, float y) {  // the picture is 11 pixels across 540 screen pixels
        const game::LevelBound& bound = controller->CurrentLevel()->LevelBounds();
        const glm::vec3 min = bound.center - bound.extents;
        const glm::vec2 world = glm::vec2(min) + glm::vec2(x, y) * (2.0f * bound.extents.x / 11.0f);
        return glm::vec2(camera->WorldToScreenPoint({world, 0.0f}));
    };
    EXPECT_EQ(touch->GetElementIndex(screenOfPixel(1.5f, 3.5f)), 0);  // rounds up to pixel (2, 4)
    EXPECT_EQ(touch->GetElementIndex(screenOfPixel(9.5f, 3.5f)), 2);
    EXPECT_EQ(touch->GetElementIndex({270.0f, 940.0f}), -1);  // above the picture
    // The rounded-up pixel is clamped to the picture.
    const struct {
        glm::vec2 world;
        glm::ivec2 pixel;
    } cases[] = {{{0.0f, 0.0f}, {0, 0}},
                 {{0.05f, 0.5f}, {1, 4}},
                 {{0.999f, 0.999f}, {10, 7}},
                 {{1.0f, 1.0f}, {10, 7}}};
    for (const auto& c : cases)
        EXPECT_EQ(game::PicturePixelAt(c.world, {0, 0}, {1, 1}, {11, 8}), c.pixel) << c.world.x;
}

}  // namespace
