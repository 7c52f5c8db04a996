// Gallery pictures played by the drawing controller on small hand-made content: loading behind the
// curtain, resuming, the done handler's step, the framing by spline, the win, and the loads that fail.
#include "game/drawing/flow/gallery_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/log_capture.h"
#include "game/core/events.h"
#include "game/core/stat_extension.h"
#include "tests/game/drawing_flow/drawing_world_fixture.h"

namespace game {
namespace {

// Plays hand-made gallery pictures through a GalleryPlay attached to the world's Script, driven by
// posted LoadLevelGallery events. WaitFor then pumps frames until the expected level is up, and
// PaintAndConfirm finishes the current area and confirms it, so two rounds take the two-area
// picture to its win. The curtain and failure callbacks only count calls, which lets the tests
// check that each lowered curtain is lifted again. Progress is read back from the shared UserData
// and StatExtension state, which SetUp prepares before each test.
constexpr const char* LEVEL = R"({
  "outlineSplines": [{"name": "o", "closed": false, "points": [[0, 0, "corner"], [20, 0, "corner"]]}],
  "colorSplines": [{"name": "A", "closed": true, "points": [[0, 0, "corner"], [10, 0, "corner"], [10, 10, "corner"], [0, 10, "corner"]],
     "colorAreaPoints": {"startPoint": [5, 5], "points": [[5, 5]]}}]
})";
// Colour splines: one without area data, then areas 0 and 1; area 1 has its own framing.
constexpr const char* PICTURE = R"({
  "idGallery": "pic",
  "colorSplines": [
    {"name": "plain", "closed": true, "points": [[40, 0, "corner"], [50, 0, "corner"], [50, 30, "corner"], [40, 30, "corner"]]},
    {"name": "A", "closed": true, "points": [[0, 0, "corner"], [10, 0, "corner"], [10, 10, "corner"], [0, 10, "corner"]],
     "colorAreaPoints": {"colors": ["#E84A4A", "#3FAF5A", "#3A6FE0"], "startPoint": [5, 5], "points": [[5, 5]]}},
    {"name": "B", "closed": true, "points": [[10, 0, "corner"], [20, 0, "corner"], [20, 10, "corner"], [10, 10, "corner"]],
     "colorAreaPoints": {"colors": ["#3A6FE0", "#3FAF5A", "#E84A4A"], "startPoint": [15, 5], "points": [[15, 5]]},
     "galleryAreaExtension": {"positionCameraFit": [15, 5], "targetOrthographicSize": 30}}]
})";

class GalleryPlayTest : public DrawingWorldTest {
protected:
    GalleryPlayTest() : DrawingWorldTest("tt_gallery_play") {}
    void SetUp() override {
        // "broken" has a catalogue entry and a file, but the text is not JSON, so its load gets
        // past the lookup and fails on the content.
        UseContent(
            {{"levels/a.json", LEVEL}, {"levels/pic.json", PICTURE}, {"levels/broken.json", "{ nope"}});
        // Static, so it outlives a test: left true by an earlier win, it would let the win test's
        // check pass without a win.
        StatExtension::isDoneGallery = false;
        LevelCatalogue catalogue;
        catalogue.drawLevelRefs = {"levels/a.json"};
        catalogue.levelGalleryRefs = {{"pic", "levels/pic.json"}, {"broken", "levels/broken.json"}};
        script = &BuildWorld(std::move(catalogue));
        // Script and GalleryPlay each hold a pointer to the other, so both links are set before
        // the first frame runs.
        play = script->gameObject().AddComponent<GalleryPlay>();
        play->script = script;
        script->galleryPlay = play;
        play->playLoadingCurtain = [this](float) { ++curtainsDown; };
        play->completeLoadingCurtain = [this](float) { ++curtainsUp; };
        play->onLoadFailed = [this] { ++failures; };
        // Entry() dereferences the lookup of "pic" without a check, so this record has to exist.
        UserData::Current().galleryDatas = {{.id = "pic"}};
        Frame();
    }
    // Pumps until a level (or picture) is on screen and its play has started.
    void WaitFor(bool gallery) {
        // Gives up after 600 frames, which the sleeps stretch to at least 0.6 s of real time; the
        // assertions below then report what is missing.
        for (int i = 0; i < 600; ++i) {
            if (script->levelInstance && script->levelInstance->IsGallery() == gallery && script->currentColorArea)
                break;
            // For a drawing level an instance is enough, with no colour area needed. A picture
            // still on screen also ends the wait here and fails the check below.
            if (script->levelInstance && !gallery) break;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(script->levelInstance);
        ASSERT_EQ(script->levelInstance->IsGallery(), gallery);
    }
    void PaintAndConfirm() {
        Frames(0.8f);  // colour A is chosen for the player; drawing starts 0.6 s later
        ColorArea& area = script->currentColorArea->area;
        // Walks a copy of the uncovered points, so the loop stays valid if Draw changes the area's
        // own list. Each stroke starts and ends on the same point.
        for (const glm::vec2& point : std::vector<glm::vec2>(area.UncoveredPoints())) area.Draw(point, point);
        Frame();
        ASSERT_TRUE(area.IsCompleted());
        hud->ColorDrawDone();
        Frame();
    }
    GalleryData& Entry() { return *GalleryPlay::FindData("pic"); }

    Script* script = nullptr;
    GalleryPlay* play = nullptr;
    // Running totals within one test; GoogleTest builds a new fixture object for each, so they
    // start at zero.
    int curtainsDown = 0, curtainsUp = 0, failures = 0;
};

TEST_F(GalleryPlayTest, APictureIsColouredAreaByAreaWithColourAAndItsOwnFramingToTheWin) {
    Post(LoadLevelGallery{"pic", 0});
    WaitFor(true);
    EXPECT_EQ(curtainsDown, 1);
    EXPECT_EQ(curtainsUp, 1);
    EXPECT_EQ(script->drawMode, DrawMode::Gallery);
    EXPECT_FALSE(hud->IsChoosingColor()) << "the colour buttons are not offered";
    // Area 0 is colour spline 1: its bound is that spline's entry.
    EXPECT_EQ(script->currentBound, script->levelInstance->colorAreaBounds[1]);
    PaintAndConfirm();
    EXPECT_EQ(Entry().stepLevel, 1) << "the areas finished, so a resumed picture starts at the next";
    EXPECT_EQ(script->currentColorAreaIndex, 1);
    EXPECT_EQ(script->currentBound, script->levelInstance->colorAreaBounds[2]);
    EXPECT_EQ(script->currentColor, glm::vec4(tt::ColorFromHex("#3A6FE0"))) << "colour A of the area";
    Frames(0.6f);
    EXPECT_NEAR(camera->orthographicSize, 30.0f, 0.5f) << "the area's authored framing";
    EXPECT_NEAR(camera->transform().position().x, 15.0f, 0.5f);
    // Area 1 is the last, so confirming it ends in the win instead of moving on to another area.
    PaintAndConfirm();
    EXPECT_TRUE(Entry().isCompleted);
    EXPECT_TRUE(StatExtension::isDoneGallery);
    EXPECT_TRUE(hud->levelCompletedObject->activeSelf());
    EXPECT_TRUE(hud->buttonGalleryWin->activeSelf());

    // The win panel's done button brings the drawing level back; closing the gallery after it
    // finds no picture left to replace (the popup's reload asks IsGalleryShown).
    hud->DoneGalleryLevel();
    WaitFor(false);
    EXPECT_FALSE(play->IsGalleryShown());
}

TEST_F(GalleryPlayTest, SkipIsIgnoredWhileAPictureIsPlayed) {
    Post(LoadLevelGallery{"pic", 0});
    WaitFor(true);
    Post(SkipLevelDrawing{});
    Frames(0.2f);
    EXPECT_EQ(UserData::Current().level, 1);
    ASSERT_TRUE(script->levelInstance);
    EXPECT_TRUE(script->levelInstance->IsGallery());
}

TEST_F(GalleryPlayTest, AResumedPictureShowsItsFinishedAreasFilledAndAStepPastItsAreasIsClamped) {
    // The picture has areas 0 and 1: step 1 is used as it is, while 7 is brought down to 1, so
    // both passes expect the same state.
    for (int stored : {1, 7}) {
        SCOPED_TRACE(stored);
        Post(LoadLevelGallery{"pic", stored});
        WaitFor(true);
        Frames(0.1f);
        EXPECT_EQ(script->currentColorAreaIndex, 1) << "the last area is played";
        EXPECT_EQ(StatExtension::stepGallery, 1);
        EXPECT_EQ(script->levelInstance->colorAreaInstances[0]->area.drawColor, glm::vec4(tt::ColorFromHex("#E84A4A")))
            << "area 0 shows filled with its colour A";
        // Only areas before the resumed step are shown finished; the one to be played still has to
        // be painted.
        EXPECT_FALSE(script->levelInstance->colorAreaInstances[1]->area.IsCompleted());
    }
}

TEST_F(GalleryPlayTest, AnUnknownOrBrokenPictureLiftsTheCurtainAndBringsTheDrawingLevelBack) {
    // "nope" is in no catalogue entry and "broken" fails on its content, so the two ids cover
    // different failures with one expected outcome.
    for (const char* id : {"nope", "broken"}) {
        SCOPED_TRACE(id);
        // Made anew for each id, so the error logged for the first cannot satisfy the check for
        // the second.
        tt::LogCapture log;
        // Both ids run in one fixture and the count carries over, so each pass is measured against
        // its own start.
        const int before = failures;
        Post(LoadLevelGallery{id, 0});
        WaitFor(false);
        const auto texts = log.texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [](const std::string& t) { return t.starts_with("Load Level Draw Async ERR : "); }));
        EXPECT_EQ(curtainsUp, curtainsDown) << "nobody is left under the curtain";
        EXPECT_EQ(failures, before + 1);
        EXPECT_FALSE(play->IsGalleryShown());
    }
}

}  // namespace
}  // namespace game
