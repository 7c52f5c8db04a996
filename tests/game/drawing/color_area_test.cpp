/*
 * Exercises the colour area's logic without a GL context: turning polygons into a mesh, cutting
 * movement into marks, covering check points and settling marks into a texture. Draw adds live
 * marks and updates the coverage; LateUpdate makes the marks grow and hands the grown ones to the
 * paint target. PaintLog takes the place of that target, so the tests can see what would be
 * painted and when. Triangulation and the choice of texture size are checked on their own.
 */
#include "game/drawing/color_area.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/drawing/area_texture_size.h"
#include "game/drawing/triangulator.h"

namespace game {
namespace {

// Records the calls a ColorArea makes on its paint target. Vertex counts add up over the calls,
// while centerSize holds only the latest one. The area takes ownership of the log, so the raw
// pointer a test keeps is good only while the area holds it.
struct PaintLog : AreaPaintTarget {
    std::vector<glm::vec4> clears;
    int markDraws = 0;
    size_t markVertices = 0;
    glm::vec4 centerSize{0.0f};
    void Clear(glm::vec4 color) override { clears.push_back(color); }
    void DrawMarks(const MeshData& marks, glm::vec4 cs) override {
        ++markDraws;
        markVertices += marks.vertices.size();
        centerSize = cs;
    }
};

// Corners run counter-clockwise from the lower left, so index 1 is the lower right corner; the uv
// check on vertex 5 relies on this order.
std::vector<glm::vec2> Square(float x0, float y0, float side) {
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

// Sums signed areas: a counter-clockwise triangle adds and a clockwise one subtracts. The index
// count must be a multiple of three.
float TriangleArea(const std::vector<glm::vec2>& p, const std::vector<uint32_t>& tris) {
    float area = 0.0f;
    for (size_t i = 0; i < tris.size(); i += 3) {
        const glm::vec2 a = p[tris[i]], b = p[tris[i + 1]], c = p[tris[i + 2]];
        area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}

TEST(Triangulate, CoversConcavePolygonInEitherWinding) {
    // An L shape of area 3.
    std::vector<glm::vec2> shape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (bool reversed : {false, true}) {
        std::vector<glm::vec2> polygon = shape;
        if (reversed) std::reverse(polygon.begin(), polygon.end());
        const auto tris = Triangulate(polygon);
        // A simple polygon with n corners splits into n − 2 triangles: 6 corners give 4 triangles,
        // or 12 indices.
        EXPECT_EQ(tris.size(), 12u);
        // The total must be +3 for the reversed outline as well, so the triangles have to come out
        // counter-clockwise whichever way the input runs.
        EXPECT_NEAR(TriangleArea(polygon, tris), 3.0f, 1e-5f) << reversed;
    }
    // Two points, or three on one line, enclose nothing and give an empty list.
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(ColorArea, SeveralPolygonsShareOneMeshWithOffsetIndices) {
    ColorArea area;
    area.Initialize(std::vector<std::vector<glm::vec2>>{Square(0, 0, 10), Square(20, 0, 10)}, false);
    const MeshData& mesh = area.AreaMesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.indices.size(), 12u);
    // The second square owns vertices 4 to 7, so its six indices must be shifted by 4; without the
    // shift they would draw the first square again.
    for (size_t i = 6; i < 12; ++i) EXPECT_GE(mesh.indices[i], 4u);
    EXPECT_EQ(area.Center(), glm::vec2(15, 5));
    EXPECT_EQ(area.Size(), glm::vec2(30, 10));
    EXPECT_EQ(mesh.uvs[5], glm::vec2(1, 0));  // (30, 0) is the right edge of the bounds
    EXPECT_FALSE(area.ColliderPaths().has_value());
}

TEST(ColorArea, MovementIsCutIntoMarksNoLongerThanTwoUnits) {
    struct Case {
        float length;
        size_t marks;
        float markLength;
    };
    // The count matches floor(length / 2) + 1: 5 gives 3, and exactly 2 already gives 2 marks of 1
    // unit. A movement of length zero still leaves one mark, so a tap shows.
    for (const Case& c :
         {Case{5.0f, 3, 5.0f / 3.0f}, Case{1.9f, 1, 1.9f}, Case{2.0f, 2, 1.0f}, Case{0.0f, 1, 0.0f}}) {
        // A fresh area for each case, as marks and drawn length add up over calls to Draw.
        ColorArea area;
        area.Initialize(Square(0, 0, 50), false);
        area.Draw({1, 1}, {1 + c.length, 1});
        ASSERT_EQ(area.LiveMarks().size(), c.marks) << c.length;
        for (const DrawSegment& mark : area.LiveMarks()) {
            EXPECT_NEAR(glm::distance(mark.p1, mark.p2), c.markLength, 1e-5f);
            // The normal is the direction turned a quarter counter-clockwise. The zero-length case
            // passes through here too, and a NaN direction would fail this comparison.
            EXPECT_EQ(mark.normal, glm::vec2(-mark.direction.y, mark.direction.x));
        }
        EXPECT_FLOAT_EQ(area.GetDrawLength(), c.length);
    }
}

TEST(ColorArea, CheckPointsAreCoveredStrictlyWithinSevenOfThePath) {
    struct Case {
        glm::vec2 point;
        bool covered;
    };
    // The path runs from (0, 0) to (10, 0). A distance of exactly 7 does not count. The point (15,
    // 6) is only 6 away in height, but its distance to the end point is √(25 + 36) ≈ 7.8, so it
    // stays uncovered.
    for (const Case& c : {Case{{5, 6.9f}, true}, Case{{5, 7.0f}, false}, Case{{10, 6.9f}, true},
                          Case{{16.95f, 0}, true}, Case{{17.0f, 0}, false},
                          // level with the end but beyond it: measured to the end point
                          Case{{15, 6.0f}, false}}) {
        ColorArea area;
        area.Initialize(Square(-50, -50, 100), false);
        // With a single check point, IsCompleted tells directly whether that point was covered.
        area.SetAreaPoints({c.point});
        area.Draw({0, 0}, {10, 0});
        EXPECT_EQ(area.IsCompleted(), c.covered) << c.point.x << "," << c.point.y;
    }
}

TEST(ColorArea, CompletesOnlyWhenEveryCheckPointIsCovered) {
    ColorArea area;
    area.Initialize(Square(0, 0, 40), false);
    area.SetAreaPoints({{5, 5}, {35, 5}, {20, 35}});
    area.Draw({5, 5}, {35, 5});
    EXPECT_FALSE(area.IsCompleted());
    EXPECT_EQ(area.UncoveredPoints().size(), 1u);
    // Ends at (20, 33), 2 units short of the last check point, which is well within the radius of
    // 7.
    area.Draw({35, 5}, {20, 33});
    EXPECT_TRUE(area.IsCompleted());

    area.SetAreaPoints({{5, 5}});  // uncovered again, but completion sticks until a reset
    EXPECT_EQ(area.UncoveredPoints().size(), 1u);
    EXPECT_TRUE(area.IsCompleted());
    area.ResetState();
    EXPECT_FALSE(area.IsCompleted());

    ColorArea empty;  // no check points: the first movement completes it
    empty.Initialize(Square(0, 0, 10), false);
    // Even a movement of length zero counts, since completion is tested as part of Draw.
    empty.Draw({1, 1}, {1, 1});
    EXPECT_TRUE(empty.IsCompleted());
}

TEST(ColorArea, MarksGrowThenSettleIntoTheTextureOnce) {
    ColorArea area;
    area.Initialize(Square(0, 0, 40), false);
    auto paint = std::make_unique<PaintLog>();
    PaintLog* log = paint.get();
    area.SetPaintTarget(std::move(paint));
    // Handing over the target clears it to white at once, before anything is drawn.
    ASSERT_EQ(log->clears.size(), 1u);
    EXPECT_EQ(log->clears[0], glm::vec4(1, 1, 1, 1));

    area.Draw({1, 1}, {4, 1});  // two marks
    const float dt = 0.1f;
    int frames = 0;
    // The limit of 100 frames ends the loop if the marks never settle, so the test fails instead
    // of hanging.
    while (log->markDraws == 0 && frames < 100) {
        area.LateUpdate(dt);
        ++frames;
    }
    EXPECT_EQ(frames, 8);  // 7 frames to grow to 1 (1.5 × 0.1 each), settled on the next
    // Two marks of 8 vertices each.
    EXPECT_EQ(log->markVertices, 16u);
    EXPECT_TRUE(area.LiveMarks().empty());
    EXPECT_EQ(log->centerSize, glm::vec4(20, 20, 40, 40));
    area.LateUpdate(dt);
    // The count is still 1 after one more update: both marks went out in a single call and are not
    // painted a second time.
    EXPECT_EQ(log->markDraws, 1);
}

TEST(ColorArea, MarkMeshIsACapsuleWideningWithGrowth) {
    std::vector<DrawSegment> marks;
    AppendDrawSegments({0, 0}, {1, 0}, marks);
    MeshData mesh;
    BuildMarkMesh(marks, mesh);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // At t = 0 the mark reaches 4.5 units beyond its ends and to each side, so the path from (0,
    // 0) to (1, 0) spans −4.5 to 5.5 in x.
    EXPECT_EQ(mesh.vertices[0], glm::vec3(-4.5f, -4.5f, 0));
    EXPECT_EQ(mesh.vertices[7], glm::vec3(5.5f, 4.5f, 0));
    EXPECT_EQ(mesh.uvs[2], glm::vec2(0.499f, 0));
    marks[0].t = 1.0f;
    BuildMarkMesh(marks, mesh);
    // Full growth widens the half width from 4.5 to 6.3, a factor of 1.4.
    EXPECT_NEAR(mesh.vertices[3].y, 6.3f, 1e-5f);
    // Three quads in a row, the two caps and the body between them, make 6 triangles. The count is
    // 18 and not 36 although the mesh is used twice, so BuildMarkMesh replaces the old content.
    EXPECT_EQ(mesh.indices.size(), 18u);
}

TEST(ColorArea, FillFloodsTheTextureAndStopsDrawing) {
    ColorArea area;
    area.Initialize(Square(0, 0, 40), false);
    auto paint = std::make_unique<PaintLog>();
    PaintLog* log = paint.get();
    area.SetPaintTarget(std::move(paint));
    area.Draw({1, 1}, {9, 1});
    // Must be set before Fill, which clears the texture with the colour held at that moment.
    area.drawColor = {0.2f, 0.4f, 0.6f, 1.0f};
    area.Fill();
    EXPECT_TRUE(area.IsFilled());
    EXPECT_TRUE(area.LiveMarks().empty());
    EXPECT_EQ(log->clears.back(), area.drawColor);

    area.Draw({1, 1}, {9, 9});
    // One update of a second is enough to grow a mark fully and the next to settle it, so a mark
    // that had slipped in would show up in markDraws.
    area.LateUpdate(1.0f);
    area.LateUpdate(1.0f);
    EXPECT_TRUE(area.LiveMarks().empty());
    EXPECT_EQ(log->markDraws, 0);

    area.FillWithColor({1, 0, 0, 1});
    EXPECT_EQ(log->clears.back(), glm::vec4(1, 0, 0, 1));
    area.ResetState();
    EXPECT_FALSE(area.IsFilled());
    EXPECT_EQ(log->clears.back(), glm::vec4(1, 1, 1, 1));
}

TEST(ColorArea, ColourBoundHoldsPointsInsideTheArea) {
    ColorArea area;
    area.Initialize(Square(0, 0, 10), true);
    ASSERT_TRUE(area.ColliderPaths().has_value());
    EXPECT_EQ(area.ClosestPoint({5, 5}), glm::vec2(5, 5));
    // The point lies 5 units right of the square and is pulled back to the nearest place on its
    // edge, (10, 5).
    const glm::vec2 held = area.ClosestPoint({15, 5});
    EXPECT_NEAR(held.x, 10.0f, 1e-5f);
    EXPECT_NEAR(held.y, 5.0f, 1e-5f);
}

TEST(ColorArea, RandomAreaPointNeverPicksTheLastCheckPoint) {
    ColorArea area;
    area.Initialize(Square(0, 0, 10), false);
    area.SetAreaPoints({{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(area.GetRandomAreaPoint(0.0f), glm::vec2(1, 1));
    // The pick runs over one point fewer than there are: 0.99 × 2 rounds down to index 1, so the
    // third point is out of reach.
    EXPECT_EQ(area.GetRandomAreaPoint(0.99f), glm::vec2(2, 2));
}

TEST(AreaTextureSize, ScalesFromScreenHeightToPowersOfTwoWithinLimits) {
    struct Case {
        glm::vec2 world;
        int screenHeight;
        glm::ivec2 pixels;
    };
    // Each side is sized separately, so the shape need not be kept: 100 × 7 becomes 512 × 128.
    // Small areas stop at 64 and large ones at 512. Half the screen height halves both sides of
    // the 40 × 20 area.
    for (const Case& c : {Case{{40, 20}, 1920, {512, 256}}, Case{{2, 2}, 1920, {64, 64}},
                          Case{{100, 7}, 1920, {512, 128}}, Case{{40, 20}, 960, {256, 128}}}) {
        EXPECT_EQ(AreaTextureSize(c.world, c.screenHeight), c.pixels) << c.world.x;
    }
}

}  // namespace
}  // namespace game
