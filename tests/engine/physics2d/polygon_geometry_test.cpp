/*
 * Checks the plain polygon functions on small hand-made paths: inside tests, nearest boundary
 * point and simplification. They take paths and return values, so no engine is needed.
 */
#include "engine/physics2d/polygon_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tt {
namespace {

const Path2D SQUARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Path2D HOLE{{3, 3}, {7, 3}, {7, 7}, {3, 7}};
const Path2D FAR_SQUARE{{20, 0}, {30, 0}, {30, 10}, {20, 10}};

TEST(PointInPaths, EvenOddOverSeveralPaths) {
    // A point counts as inside when an odd number of rings enclose it: (5, 5) lies in both SQUARE
    // and HOLE, which is two, so it is outside.
    const std::vector<Path2D> paths{SQUARE, HOLE, FAR_SQUARE};
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1, 1}, true},    // in the outer ring
        {{5, 5}, false},   // in the hole
        {{25, 5}, true},   // in the second island
        {{15, 5}, false},  // between islands
        {{10, 5}, true},   // on an edge
        {{-1, 5}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointInPaths(c.point, paths), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(ClosestPointOnBoundary, NearestEdgeOfAnyPath) {
    const std::vector<Path2D> paths{SQUARE, FAR_SQUARE};
    EXPECT_EQ(ClosestPointOnBoundary({-5, 5}, paths), glm::vec2(0, 5));
    // The corner (10, 10) is about 4.5 away, while the second square's nearest point, (20, 10), is
    // about 6.3 away.
    EXPECT_EQ(ClosestPointOnBoundary({14, 12}, paths), glm::vec2(10, 10));
    EXPECT_EQ(ClosestPointOnBoundary({19, 4}, paths), glm::vec2(20, 4));
    // Without any path the query point itself comes back.
    EXPECT_EQ(ClosestPointOnBoundary({1, 2}, std::vector<Path2D>{}), glm::vec2(1, 2));
}

TEST(SimplifyClosedPath, DropsPointsWithinToleranceOnly) {
    // A square with a midpoint on each side bulged outwards by 0.5.
    const Path2D bumpy{{0, 0}, {5, -0.5f}, {10, 0}, {10.5f, 5}, {10, 10}, {5, 10.5f}, {0, 10}, {-0.5f, 5}};
    // The bulges are 0.5 high, so a tolerance of 0.6 removes all four and 0.4 keeps them.
    EXPECT_EQ(SimplifyClosedPath(bumpy, 0.6f).size(), 4u);
    EXPECT_EQ(SimplifyClosedPath(bumpy, 0.4f).size(), 8u);
    EXPECT_EQ(SimplifyClosedPath(bumpy, 0.0f), bumpy);
}

TEST(SimplifyClosedPath, APointOnAnEdgeGoesEvenWhenItComesFirst) {
    // The path is closed, so (5, 0) lies between the last point and the second; the starting point
    // gets no special protection.
    const Path2D path{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const Path2D simplified = SimplifyClosedPath(path, 0.1f);
    EXPECT_EQ(simplified.size(), 4u);
    EXPECT_EQ(std::count(simplified.begin(), simplified.end(), glm::vec2(5, 0)), 0);
}

TEST(SimplifyClosedPath, KeepsAPolygonEvenWithAHugeTolerance) {
    const Path2D simplified = SimplifyClosedPath(SQUARE, 100.0f);
    // Three points are the least that still form a polygon, so removal stops there.
    EXPECT_EQ(simplified.size(), 3u);
    const Path2D triangle{{0, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(SimplifyClosedPath(triangle, 100.0f), triangle);
}

}  // namespace
}  // namespace tt
