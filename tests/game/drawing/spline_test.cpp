/*
 * Checks how control points become samples, and how those samples become strokes to draw. A Spline
 * is built from points, a closed flag, a density and an optional placement. GameUtility then turns
 * its samples into one curve, or cuts them at corner points into several, while SplinePointShift
 * rotates the control points in place. A closed spline ends with a copy of its first point, and
 * several cases turn on whether that copy is kept, dropped or refreshed.
 */
#include "game/drawing/spline.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/drawing/game_utility.h"
#include "game/drawing/spline_point_shift.h"

namespace game {
namespace {

using Mode = TangentMode;

Spline MakeOpen(std::vector<ControlPoint> points, float density = 1.0f) {
    return Spline(std::move(points), false, density);
}

// The tolerance is roughly one float step at the largest coordinates used here: near 100,
// neighbouring floats lie about 7.6e-6 apart. A sample must therefore land on the control point
// itself, not merely pass close by.
bool Contains(const std::vector<glm::vec2>& samples, glm::vec2 p) {
    for (glm::vec2 s : samples)
        if (glm::distance(s, p) < 1e-5f) return true;
    return false;
}

TEST(Spline, SamplesPassThroughEveryControlPointInWorldSpace) {
    // Position, rotation and scale all differ from identity, so a skipped part shows up. The first
    // point (0, 0) lands on the position whatever the scale and angle; the last one depends on all
    // three.
    Transform2D placement{{100.0f, -50.0f}, 90.0f, {2.0f, 2.0f}};
    Spline spline({{{0, 0}}, {{10, 5}}, {{20, -5}, Mode::Corner}, {{30, 0}}}, false, 0.7f, placement);
    const auto& samples = spline.Samples();
    for (const ControlPoint& c : spline.ControlPointsWorld()) EXPECT_TRUE(Contains(samples, c.position));
    EXPECT_NEAR(samples.front().x, 100.0f, 1e-4f);
    EXPECT_NEAR(samples[samples.size() - 1].y, -50.0f + 60.0f, 1e-3f);  // (30, 0) rotated a quarter, doubled
}

TEST(Spline, SegmentBetweenCornersIsStraightAndEvenlySampled) {
    Spline spline = MakeOpen({{{0, 0}, Mode::Corner}, {{10, 0}, Mode::Corner}}, 1.0f);
    const auto& samples = spline.Samples();
    // Ten units at density 1 give ten steps, and counting both ends makes 11 samples. Sample i
    // then sits at x = i, which the loop relies on.
    ASSERT_EQ(samples.size(), 11u);
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].x, static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(samples[i].y, 0.0f, 1e-6f);
    }
}

TEST(Spline, ClosedSplineGetsClosingCopyAndLastSampleRepeatsFirst) {
    Spline spline({{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}}, true);
    // Four points went in without a repeat of the first, so the fifth is the copy added for
    // closing.
    EXPECT_EQ(spline.ControlPointsWorld().size(), 5u);
    const auto& samples = spline.Samples();
    EXPECT_EQ(samples.front(), samples.back());

    // The repeated last sample is dropped here, so a polygon built from the result has no
    // zero-length closing edge.
    const auto polygon = GameUtility::GetSampleVector2Positions(spline, false);
    EXPECT_EQ(polygon.size(), samples.size() - 1);
    EXPECT_NE(polygon.front(), polygon.back());
}

TEST(GameUtility, ToCurveKeepsLastSampleOnlyForOpenPolygon) {
    Spline open = MakeOpen({{{0, 0}}, {{5, 5}}, {{10, 0}}});
    Spline closed({{{0, 0}}, {{10, 0}}, {{5, 8}}}, true);
    const size_t openCount = open.Samples().size(), closedCount = closed.Samples().size();
    struct Case {
        const Spline* spline;
        bool polygon;
        size_t count;
    };
    // Only an open spline asked for as a polygon keeps its last sample; the other three
    // combinations lose one. The curve's closed flag follows the argument, not the spline: the
    // open spline still yields closed = true in the first case.
    for (const Case& c : {Case{&open, true, openCount}, Case{&open, false, openCount - 1},
                          Case{&closed, true, closedCount - 1}, Case{&closed, false, closedCount - 1}}) {
        const SplineCurve curve = GameUtility::ToCurve(*c.spline, c.polygon);
        EXPECT_EQ(curve.points.size(), c.count);
        EXPECT_EQ(curve.closed, c.polygon);
    }
}

TEST(GameUtility, ThreeInnerCornersGiveFourStrokesSharingTheirEnds) {
    Spline spline = MakeOpen(
        {{{0, 0}}, {{10, 0}, Mode::Corner}, {{10, 10}, Mode::Corner}, {{20, 10}, Mode::Corner}, {{20, 20}}});
    const auto strokes = GameUtility::ToMultiCurves(spline, false);
    ASSERT_EQ(strokes.size(), 4u);
    // Each cut point belongs to both neighbours, as the end of one stroke and the start of the
    // next, so the drawn line has no gap at a corner.
    for (size_t i = 0; i + 1 < strokes.size(); ++i) {
        EXPECT_FALSE(strokes[i].closed);
        EXPECT_EQ(strokes[i].points.back(), strokes[i + 1].points.front());
    }
    EXPECT_EQ(strokes.front().points.front(), glm::vec2(0, 0));
    EXPECT_EQ(strokes.back().points.back(), glm::vec2(20, 20));
}

TEST(GameUtility, SmoothSplineIsOneStrokeOfAllSamples) {
    Spline spline = MakeOpen({{{0, 0}}, {{10, 4}}, {{20, 0}}, {{30, 4}}});
    const auto strokes = GameUtility::ToMultiCurves(spline, false);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].points, spline.Samples());
}

TEST(GameUtility, ReverseStrokesRunBackwardsAndCutAtTheSameCorners) {
    Spline spline = MakeOpen({{{0, 0}}, {{10, 0}, Mode::Corner}, {{10, 10}}});
    const auto forward = GameUtility::ToMultiCurves(spline, false);
    const auto backward = GameUtility::ToMultiCurves(spline, true);
    ASSERT_EQ(forward.size(), 2u);
    ASSERT_EQ(backward.size(), 2u);
    // The path is (0, 0), (10, 0), (10, 10) with its cut at (10, 0). Run backwards, the first
    // stroke is the second forward stroke reversed, and the second one finishes at the spline's
    // start.
    EXPECT_EQ(backward[0].points.front(), glm::vec2(10, 10));
    EXPECT_EQ(backward[0].points.back(), glm::vec2(10, 0));
    EXPECT_EQ(backward[1].points.back(), glm::vec2(0, 0));
    std::vector<glm::vec2> reversedSecond(forward[1].points.rbegin(), forward[1].points.rend());
    EXPECT_EQ(backward[0].points, reversedSecond);
}

TEST(GameUtility, ClosedOutlineIsTracedAllTheWayRoundEitherWay) {
    // The start point is a corner too, yet it adds no empty stroke: three corners give three
    // sides, beginning and ending at (0, 0) in both directions.
    Spline spline({{{0, 0}, Mode::Corner}, {{10, 0}, Mode::Corner}, {{10, 10}, Mode::Corner}}, true);
    for (bool inverse : {false, true}) {
        const auto strokes = GameUtility::ToMultiCurves(spline, inverse);
        ASSERT_EQ(strokes.size(), 3u) << inverse;
        EXPECT_EQ(strokes.front().points.front(), glm::vec2(0, 0));
        EXPECT_EQ(strokes.back().points.back(), glm::vec2(0, 0));
    }
}

TEST(SplinePointShift, RotatesDistinctPointsAndRefreshesTheClosingCopy) {
    // The closing copy is passed in explicitly this time, and the count stays at five instead of
    // growing to six.
    Spline spline({{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}}}, true);
    SplinePointShift::ShiftRight(spline);
    auto points = spline.ControlPointsWorld();
    ASSERT_EQ(points.size(), 5u);
    // A right shift moves the second point to the front and the old first one to the last distinct
    // place, index 3. Index 4 must then repeat the new front, or the outline would no longer
    // close.
    EXPECT_EQ(points[0].position, glm::vec2(10, 0));
    EXPECT_EQ(points[3].position, glm::vec2(0, 0));
    EXPECT_EQ(points[4].position, points[0].position);

    // The first left shift undoes the right shift; the second goes one further and brings (0, 10),
    // the last distinct point, to the front.
    SplinePointShift::ShiftLeft(spline);
    SplinePointShift::ShiftLeft(spline);
    EXPECT_EQ(spline.ControlPointsWorld()[0].position, glm::vec2(0, 10));

    // An open spline has real ends, so shifting leaves its first point where it was.
    Spline open = MakeOpen({{{0, 0}}, {{1, 0}}, {{2, 0}}});
    SplinePointShift::ShiftRight(open);
    EXPECT_EQ(open.ControlPointsWorld()[0].position, glm::vec2(0, 0));
}

}  // namespace
}  // namespace game
