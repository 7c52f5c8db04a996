/*
 * Checks the movement of a pencil along an outline without any rendering. A cursor steps by
 * distance along a list of points; a stroke uses such steps to track its drawn length and its
 * start and end dots, and the master outline runs its strokes one after another. The guide tests
 * cover the dots spread along a stroke and the mesh built from them. Each object has to be given
 * its points and be initialised before it is stepped.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/drawing/dot_line_generator.h"
#include "game/drawing/master_outline.h"
#include "game/drawing/move_along_path.h"

namespace game {
namespace {

// A straight, open, horizontal stroke, so its length is simply the given length.
SplineCurve Line(float x0, float length, float y = 0.0f) {
    return {{{x0, y}, {x0 + length, y}}, false};
}

TEST(MoveAlongPath, StepsAcrossSegmentsAndDropsTheRestAtTheEnd) {
    MoveAlongPath cursor;
    cursor.points = {{0, 0}, {4, 0}, {4, 3}};
    cursor.SetAsStartPoint();
    // Four of the five units use up the first segment and the last one goes into the second, which
    // gives (4, 1).
    cursor.Step(5.0f);
    EXPECT_FALSE(cursor.isCompleted);
    EXPECT_NEAR(cursor.currentPosition.x, 4.0f, 1e-6f);
    EXPECT_NEAR(cursor.currentPosition.y, 1.0f, 1e-6f);
    EXPECT_EQ(cursor.currentIndex, 1);
    // Far more than the 2 units left: the cursor stops on the last point and drops the excess.
    cursor.Step(100.0f);
    EXPECT_TRUE(cursor.isCompleted);
    EXPECT_EQ(cursor.currentPosition, glm::vec2(4, 3));
}

TEST(MoveAlongPath, StepEndingOnASegmentEndStaysThereUntilTheNextStep) {
    MoveAlongPath cursor;
    cursor.points = {{0, 0}, {2, 0}, {2, 2}};
    cursor.SetAsStartPoint();
    cursor.Step(2.0f);
    // A step that ends exactly on a corner leaves the index on the old segment with nothing
    // remaining. The change to the next segment happens at the start of the following step.
    EXPECT_EQ(cursor.currentIndex, 0);
    EXPECT_FLOAT_EQ(cursor.remainingLength, 0.0f);
    EXPECT_EQ(cursor.currentPosition, glm::vec2(2, 0));
    cursor.Step(0.5f);
    EXPECT_EQ(cursor.currentIndex, 1);
    EXPECT_NEAR(cursor.currentPosition.y, 0.5f, 1e-6f);
}

TEST(MoveAlongPath, ZeroLengthSegmentsArePassedOverWithoutAJump) {
    MoveAlongPath cursor;
    // The repeated points make segments 1 and 2 zero long. The step has to pass both and land in
    // segment 3 without dividing by their length.
    cursor.points = {{0, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 4}};
    cursor.SetAsStartPoint();
    cursor.Step(3.0f);
    EXPECT_EQ(cursor.currentPosition, glm::vec2(3, 0));
    cursor.Step(1.0f);
    EXPECT_FALSE(cursor.isCompleted);
    EXPECT_NEAR(cursor.currentPosition.x, 3.0f, 1e-6f);
    EXPECT_NEAR(cursor.currentPosition.y, 1.0f, 1e-6f);
    EXPECT_EQ(cursor.currentIndex, 3);
}

TEST(MasterOutline, FourStepsOfThreeCompleteAStrokeOfTen) {
    MasterOutline outline;
    outline.Initialize({Line(0, 10)});
    // Three steps reach 9 of 10, so the stroke is still open; the fourth takes it past the end.
    for (int i = 0; i < 3; ++i) {
        outline.Draw(3.0f);
        EXPECT_FALSE(outline.IsCompleted());
    }
    outline.Draw(3.0f);
    EXPECT_TRUE(outline.IsCompleted());
    const SubOutline& stroke = *outline.subOutlines[0];
    EXPECT_EQ(stroke.GetCurrentDrawPosition(), glm::vec2(10, 0));
    // The position stops at the end point, but the drawn share is not clamped: 12 / 10 = 1.2.
    EXPECT_FLOAT_EQ(stroke.drawUVDistance, 1.2f);
    EXPECT_EQ(outline.GetCurrentPosition(), outline.GetEndPosition());
}

TEST(MasterOutline, LeftoverDistanceIsNotCarriedIntoTheNextStroke) {
    MasterOutline outline;
    outline.Initialize({Line(0, 10), Line(20, 5)});
    // Two units more than the first stroke needs. They are lost, so the second stroke starts with
    // a drawn length of 0 at its own start point.
    outline.Draw(12.0f);
    EXPECT_TRUE(outline.subOutlines[0]->IsCompleted());
    EXPECT_EQ(outline.currentSubOutlineIndex, 1);
    EXPECT_FLOAT_EQ(outline.subOutlines[1]->drawLength, 0.0f);
    EXPECT_EQ(outline.GetCurrentPosition(), glm::vec2(20, 0));
    EXPECT_FALSE(outline.IsCompleted());
}

TEST(MasterOutline, DrawLengthSumsFinishedStrokesAndTheCurrentOne) {
    MasterOutline outline;
    outline.Initialize({Line(0, 10), Line(0, 20, 5), Line(0, 5, 10)});
    outline.Draw(10.5f);  // a step ending exactly on the end would not finish the stroke
    outline.Draw(20.5f);
    outline.Draw(2.0f);
    // Finished strokes count with their own length, not with the distance that was asked for: 10 +
    // 20 + 2 = 32, although the steps add up to 33.
    EXPECT_FLOAT_EQ(outline.GetDrawLength(), 32.0f);
    EXPECT_FLOAT_EQ(outline.totalLength, 35.0f);
}

TEST(MasterOutline, StartEndDirectionsAndBoundsCoverAllStrokes) {
    MasterOutline outline;
    // The first two points coincide, so the start direction must come out as zero and not as the
    // result of normalising a zero vector.
    outline.Initialize({{{{0, 0}, {0, 0}, {3, 4}}, false}, {{{10, 10}, {10, 20}}, false}});
    EXPECT_EQ(outline.GetStartPosition(), glm::vec2(0, 0));
    EXPECT_EQ(outline.GetStartDirection(), glm::vec2(0, 0));  // first segment has no length
    EXPECT_EQ(outline.GetEndDirection(), glm::vec2(0, 1));
    // The bounds run from (0, 0) to (10, 20) over both strokes, hence the centre (5, 10).
    EXPECT_EQ(outline.center, glm::vec2(5, 10));
    EXPECT_EQ(outline.size, glm::vec2(10, 20));
}

TEST(MasterOutline, ForceCompletedThenResetReturnsToIdle) {
    MasterOutline outline;
    outline.Initialize({Line(0, 10), Line(0, 5, 3)});
    outline.ForceCompleted();
    EXPECT_TRUE(outline.IsCompleted());
    for (auto& s : outline.subOutlines) EXPECT_TRUE(s->startDot.visible && s->endDot.visible);
    // Reset has to undo everything completion set, in all strokes: index, drawn length, dots and
    // drawn share.
    outline.ResetState();
    EXPECT_FALSE(outline.IsCompleted());
    EXPECT_EQ(outline.currentSubOutlineIndex, 0);
    EXPECT_FLOAT_EQ(outline.GetDrawLength(), 0.0f);
    for (auto& s : outline.subOutlines) {
        EXPECT_FALSE(s->startDot.visible || s->endDot.visible);
        EXPECT_FLOAT_EQ(s->drawUVDistance, 0.0f);
    }
}

TEST(SubOutline, ClosedStrokeHidesItsStartDotOnCompletionOpenOneKeepsIt) {
    for (bool loop : {false, true}) {
        SubOutline stroke;
        // The points end where they began in both rounds, so the loop flag alone decides whether
        // the start dot is hidden.
        stroke.points = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
        stroke.loop = loop;
        stroke.Initialize();
        stroke.Draw(1.0f);
        EXPECT_TRUE(stroke.startDot.visible);
        // While drawing, the end dot travels with the pencil and does not wait at the end of the
        // stroke.
        EXPECT_EQ(stroke.endDot.position, glm::vec2(1, 0));
        stroke.Draw(100.0f);
        EXPECT_TRUE(stroke.IsCompleted());
        EXPECT_EQ(stroke.startDot.visible, !loop);
        EXPECT_TRUE(stroke.endDot.visible);
    }
}

// Dots are spread evenly with the last one on the end point. A length of 20 with three dots gives
// a spacing of 6.667, so they lie at 6.667, 13.333 and 20 along the path; the second is 1.333 past
// the corner at (12, 0).
TEST(DotLineGenerator, StrokeOfTwentyGetsThreeDotsEndingOnTheEndPoint) {
    SubOutline stroke;
    stroke.points = {{0, 0}, {12, 0}, {12, 8}};
    stroke.Initialize();
    const auto& dots = stroke.guide.DotPositions();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_NEAR(dots[0].x, 20.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(dots[1], glm::vec2(12, 20.0f / 3.0f * 2 - 12)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(dots[2], glm::vec2(12, 8)), 0.0f, 1e-4f);

    const MeshData& mesh = stroke.guide.mesh;
    // Each dot is a quad of 4 vertices and 6 indices, not shared with its neighbours: 3 * 4 = 12
    // and 3 * 6 = 18.
    EXPECT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.indices.size(), 18u);
    // The second vertex of a quad is its upper left corner, 2 units from the dot's centre on both
    // axes, and its texture coordinate has to match that corner.
    EXPECT_EQ(mesh.vertices[1], glm::vec3(dots[0].x - 2, 2, 0));
    EXPECT_EQ(mesh.uvs[1], glm::vec2(0, 1));
}

}  // namespace
}  // namespace game
