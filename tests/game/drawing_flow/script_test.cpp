// The drawing controller on small hand-made levels: build, the stage sequence under a held finger,
// colouring, winning, navigation, and the faults it must survive (no content, no pens, no music).
#include "game/drawing/flow/script.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log_capture.h"
#include "game/core/events.h"
#include "game/core/stat_extension.h"
#include "tests/game/drawing_flow/drawing_world_fixture.h"

namespace game {
namespace {

// Two outlines; colour splines: one without area data, then areas A and B.
constexpr const char* LEVEL_A = R"({
  "slogan": "Level A", "icon": "",
  "outlineSplines": [
    {"name": "o1", "closed": false, "points": [[0, 0, "corner"], [20, 0, "corner"]]},
    {"name": "o2", "closed": false, "points": [[0, 10, "corner"], [20, 10, "corner"]]}],
  "colorSplines": [
    {"name": "plain", "closed": true, "points": [[40, 0, "corner"], [50, 0, "corner"], [50, 30, "corner"], [40, 30, "corner"]]},
    {"name": "A", "closed": true, "points": [[0, 0, "corner"], [10, 0, "corner"], [10, 10, "corner"], [0, 10, "corner"]],
     "colorAreaPoints": {"colors": ["#E84A4A", "#3FAF5A", "#3A6FE0"], "accurateColorIndex": 1, "startPoint": [5, 5], "points": [[5, 5]]}},
    {"name": "B", "closed": true, "points": [[10, 0, "corner"], [20, 0, "corner"], [20, 10, "corner"], [10, 10, "corner"]],
     "colorAreaPoints": {"colors": ["#E84A4A", "#3FAF5A", "#3A6FE0"], "accurateColorIndex": 2, "startPoint": [15, 5], "points": [[15, 5]]}}]
})";
// The area here gives neither colours nor an accurate index, so building this level also covers a
// colour area with those fields left out.
constexpr const char* LEVEL_B = R"({
  "slogan": "Level B",
  "outlineSplines": [{"name": "o", "closed": false, "points": [[0, 0, "corner"], [30, 0, "corner"]]}],
  "colorSplines": [{"name": "C", "closed": true, "points": [[0, 0, "corner"], [10, 0, "corner"], [10, 10, "corner"], [0, 10, "corner"]],
     "colorAreaPoints": {"startPoint": [5, 5], "points": [[5, 5]]}}]
})";

// Puts the hand-made levels into the drawing world and plays them with an injected finger. Tests
// call Build, start the drawing mode, wait for the level, trace the outlines and then paint the
// areas; each helper expects the stage that the one before it leaves.
class ScriptTest : public DrawingWorldTest {
protected:
    ScriptTest() : DrawingWorldTest("tt_script") {}
    void SetUp() override {
        UseContent(
            {{"levels/a.json", LEVEL_A}, {"levels/b.json", LEVEL_B}, {"levels/broken.json", "{ nope"}});
        // Level numbers count from 1 while the catalogue counts from 0: level 1 plays the first
        // entry, level 2 the second.
        UserData::Current().level = 1;
    }

    // The drawing world and HUD as the game scene wires them, over `levels`.
    Script& Build(std::vector<std::string> levels, bool withPen = true) {
        LevelCatalogue catalogue;
        catalogue.drawLevelRefs = std::move(levels);
        return BuildWorld(std::move(catalogue), withPen);
    }
    // Pumps until the level is built (the window loads in the background).
    void WaitForLevel(Script& script) {
        // The short sleep gives the background load real time, which simulated frames alone would
        // not. The loop ends as soon as any instance exists, even one from before a reload.
        for (int i = 0; i < 600 && !script.levelInstance; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(script.levelInstance);
    }
    // The middle of the 1080 by 1920 screen. The touch is only queued here, so a frame must follow
    // before the controller can react.
    void Hold() { tt::Input::InjectTouchDown(FINGER, {540, 960}); }
    void Release() { tt::Input::InjectTouchUp(FINGER, {540, 960}); }
    // Holds the finger until every outline is traced, lifting it at the end of each.
    void TraceAll(Script& script) {
        for (int guard = 0; guard < 3000 && script.drawMode == DrawMode::Line; ++guard) {
            // The finger goes up when an outline is complete or drawing is not allowed, and down
            // again once the next one can be drawn. Tracking the finger in `down` sends one press
            // and one release per stroke instead of one each frame.
            const bool done = script.currentMasterOutline && script.currentMasterOutline->outline.IsCompleted();
            if (done || !script.canDraw) {
                if (down) Release();
                down = false;
            } else if (!down) {
                Hold();
                down = true;
            }
            Frame();
        }
        // The switch to colouring can end the loop with the finger still down. The release and one
        // more frame let the colour stage begin without a held touch.
        if (down) Release();
        down = false;
        Frame();
    }
    // Chooses the accurate colour, paints every check point and confirms the area.
    void ColourCurrentArea(Script& script, bool accurate = true) {
        Frames(0.4f);  // the colour buttons fade in
        // Taken once at the start, because confirming the area moves the controller on to the next
        // one.
        ColorArea& area = script.currentColorArea->area;
        // The wrong choice is the next of the three buttons, wrapping around: for area A, with
        // accurate index 1, it is 2; for area B, with index 2, it is 0.
        hud->ChooseColor(accurate ? area.rightColorIndex : (area.rightColorIndex + 1) % 3);
        Frames(0.7f);
        // The points are copied first because painting covers them and may change the list being
        // walked. Each is painted as a stroke of no length, straight on the area, without finger
        // or pencil.
        for (const glm::vec2& point : std::vector<glm::vec2>(area.UncoveredPoints())) area.Draw(point, point);
        Frame();
        ASSERT_TRUE(area.IsCompleted());
        hud->ColorDrawDone();
        Frame();
    }

    static constexpr std::int64_t FINGER = 7;
    bool down = false;
};

TEST_F(ScriptTest, ALevelIsBuiltWhenTheWindowsFrontArrivesAndPlaysToTheResult) {
    Script& script = Build({"levels/a.json", "levels/b.json"});
    // Asking this early must leave the controller waiting, and the level must then appear without
    // a second call.
    script.LoadLevel();  // before the window has started loading
    EXPECT_FALSE(script.levelInstance);  // nothing built from a window without its front entry
    EXPECT_TRUE(script.IsLevelLoading());
    WaitForLevel(script);
    EXPECT_EQ(script.levelInstance->content->slogan, "Level A");
    EXPECT_EQ(hud->textLevel->text, "LEVEL 1");
    ASSERT_TRUE(script.pencilInstance);

    TraceAll(script);
    EXPECT_EQ(script.drawMode, DrawMode::Color);
    Frames(0.1f);
    // Area 0 is colour spline 1: its framing bound is that spline's entry.
    EXPECT_EQ(script.currentColorAreaIndex, 0);
    EXPECT_EQ(script.currentBound, script.levelInstance->colorAreaBounds[1]);
    ColourCurrentArea(script, true);
    // The second area has index 1 but belongs to colour spline 2, since the spline "plain" comes
    // first and has no area. Bounds follow the splines, areas count only those with area data.
    EXPECT_EQ(script.currentBound, script.levelInstance->colorAreaBounds[2]);
    // Painting the last area in a wrong colour must still end the level with the result.
    ColourCurrentArea(script, false);
    EXPECT_TRUE(hud->levelCompletedObject->activeSelf());
    EXPECT_EQ(UserData::Current().level, 1);  // winning does not advance the level
}

TEST_F(ScriptTest, AFingerPutDownAgainElsewhereStartsANewDragInsteadOfJumping) {
    Script& script = Build({"levels/a.json"});
    Frame();
    Post(PlayDrawingMode{});
    WaitForLevel(script);
    TraceAll(script);
    Frames(0.4f);
    hud->ChooseColor(0);
    Frames(0.7f);
    ASSERT_TRUE(script.canDraw);
    tt::Input::InjectTouchDown(FINGER, {540, 960});
    Frame();
    tt::Input::InjectTouchMove(FINGER, {560, 960});
    Frame();
    tt::Input::InjectTouchUp(FINGER, {560, 960});
    Frame();
    // Pressed again far away on the very next frame: the pencil's target stays where the pencil is.
    tt::Input::InjectTouchDown(FINGER, {100, 300});
    Frame();
    EXPECT_LT(glm::distance(script.pencilTargetPosition, script.pencilInstance->GetPosition()), 1.0f);
}

TEST_F(ScriptTest, ReplayRebuildsTheSameLevelAndNextMovesOn) {
    Script& script = Build({"levels/a.json", "levels/b.json"});
    Frame();
    Post(PlayDrawingMode{});
    WaitForLevel(script);
    // Kept to compare the content itself rather than its slogan: a replay must use the content
    // already loaded.
    const auto first = script.levelInstance->content;
    script.ReplayLevel();
    WaitForLevel(script);
    // WaitForLevel accepts any instance, so some frames run before the checks look at the rebuilt
    // level.
    Frames(0.1f);
    EXPECT_EQ(script.levelInstance->content, first);
    EXPECT_EQ(UserData::Current().level, 1);

    // Moving on is what raises the stored level; neither winning nor replaying does.
    script.NextLevel();
    WaitForLevel(script);
    Frames(0.1f);
    EXPECT_EQ(UserData::Current().level, 2);
    EXPECT_EQ(script.levelInstance->content->slogan, "Level B");
}

TEST_F(ScriptTest, StepBackOnAnUnpaintedAreaReappliesThePreviousAreasOwnSplineData) {
    Script& script = Build({"levels/a.json"});
    Frame();
    Post(PlayDrawingMode{});
    WaitForLevel(script);
    TraceAll(script);
    Frames(0.1f);
    ColourCurrentArea(script);
    ASSERT_EQ(script.currentColorAreaIndex, 1);
    ColorAreaRenderer& previous = *script.levelInstance->colorAreaInstances[0];
    // A marker that no spline contains. Stepping back must overwrite it with the data of spline 1,
    // the only one that starts at [5, 5]; taking the area index 0 as a spline index would reach
    // "plain", which has no area data.
    previous.area.startPos = {-99, -99};
    script.BackToPreviewStage();
    Frames(0.1f);
    EXPECT_EQ(script.currentColorAreaIndex, 0);
    EXPECT_EQ(previous.area.startPos, glm::vec2(5, 5));  // spline "A", not the plain spline 0
    EXPECT_EQ(script.currentBound, script.levelInstance->colorAreaBounds[1]);
}

TEST_F(ScriptTest, StepBackOnTheFirstUnpaintedAreaRetracesTheLastOutline) {
    Script& script = Build({"levels/a.json"});
    Frame();
    Post(PlayDrawingMode{});
    WaitForLevel(script);
    TraceAll(script);
    Frames(0.1f);
    script.BackToPreviewStage();
    Frames(0.1f);
    EXPECT_EQ(script.drawMode, DrawMode::Line);
    // After tracing, the index stands at 2, one past the last of the two outlines. Stepping back
    // from the first area brings it to 1 and clears that outline, so it has to be drawn again.
    EXPECT_EQ(script.currentMasterOutlineIndex, 1);
    EXPECT_FALSE(script.currentMasterOutline->outline.IsCompleted());
}

TEST_F(ScriptTest, StepBackInAGalleryPictureRestartsNothing) {
    Script& script = Build({"levels/a.json"});
    Frame();
    Post(PlayDrawingMode{});
    WaitForLevel(script);
    TraceAll(script);
    Frames(0.1f);
    // The mode is set by hand on an ordinary level, so the only difference from the test above is
    // the mode that the step back looks at.
    script.drawMode = DrawMode::Gallery;
    script.BackToPreviewStage();
    Frames(0.1f);
    EXPECT_EQ(script.drawMode, DrawMode::Gallery);
    // Still one past the last outline, as tracing left it.
    EXPECT_EQ(script.currentMasterOutlineIndex, 2);
}

TEST_F(ScriptTest, AMissingOrBrokenFrontTemplateLeavesNoLevelAndNoCrash) {
    tt::LogCapture log;
    Script& script = Build({"levels/broken.json"});
    Frame();
    Post(PlayDrawingMode{});
    const std::string failed = "Drawing: level 1 could not be loaded; nothing to play";
    // A failed load creates no instance to wait for, so the log line marks its end.
    for (int i = 0; i < 600 && !log.Contains(failed); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(log.Contains(failed)) << ::testing::PrintToString(log.texts());
    // More frames after the failure show that nothing is built later either.
    Frames(0.2f);
    EXPECT_FALSE(script.levelInstance);
}

TEST_F(ScriptTest, NoCatalogueNoPensAndNoMusicAreLoggedAndSurvived) {
    // Capturing starts before the world is built, so lines logged during the build are caught too.
    tt::LogCapture log;
    Script& script = Build({}, false);
    Frame();
    Post(PlayDrawingMode{});
    Frames(0.2f);
    EXPECT_FALSE(script.levelInstance);
    EXPECT_TRUE(log.Contains("Drawing: no drawing levels in the content; nothing to play"));
    EXPECT_TRUE(log.Contains("Drawing music: no playlist, playing none"));
}

TEST_F(ScriptTest, ALevelWithoutPensPlaysNoPencilAndChoosingAPenAwayFromALevelOnlyRecordsIt) {
    tt::LogCapture log;
    Script& script = Build({"levels/a.json"}, false);
    Frame();
    StatExtension::NotifyEventChoosePen();  // before any level: nothing to reload
    EXPECT_FALSE(script.pencilInstance);
    Post(PlayDrawingMode{});
    WaitForLevel(script);
    EXPECT_FALSE(script.pencilInstance);
    EXPECT_TRUE(log.Contains("Drawing: no pen skin to build a pencil from"));
    Hold();
    // Half a second of holding covers many input steps with no pencil, each of which must do
    // nothing.
    Frames(0.5f);  // the input step waits for a pencil
    Release();
    Frame();
    Post(BackToMenuFromDrawing{});
    Frame();
    EXPECT_FALSE(script.levelInstance);
    // The level is gone by now, so the choice must not create a pencil for it.
    StatExtension::NotifyEventChoosePen();
    Frame();
    EXPECT_FALSE(script.pencilInstance);
}

TEST_F(ScriptTest, TheHiddenLevelJumpTakesOnlyWholeNumbers) {
    Script& script = Build({"levels/a.json"});
    Frame();
    UserData::Current().unlockSkinIndex = 3;
    // Text that is not a whole number is refused as a whole: "4.5" is not read as 4, and neither
    // the level nor the skin index changes.
    EXPECT_FALSE(script.ChooseLevel("4.5"));
    EXPECT_EQ(UserData::Current().level, 1);
    EXPECT_EQ(UserData::Current().unlockSkinIndex, 3);
    EXPECT_TRUE(script.ChooseLevel("12"));
    // The number is stored as given, although the catalogue holds a single level. An accepted jump
    // also sets the skin index back to 0.
    EXPECT_EQ(UserData::Current().level, 12);
    EXPECT_EQ(UserData::Current().unlockSkinIndex, 0);
}

}  // namespace
}  // namespace game
