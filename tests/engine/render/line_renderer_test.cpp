// The ribbon a line renderer builds: u by length, widths, and degenerate points.
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/render_fixtures.h"

namespace tt::testing {
namespace {

// Builds ribbons from short point lists on a null render device and checks the mesh data that
// comes out, so nothing is drawn. The tests set positions on the fixture's line, with widths and
// caps where they matter, and then read mesh(). The engine is a member of the base fixture, so it
// exists before the line's object is created.
class LineRendererTest : public NullDeviceTest {
protected:
    LineRenderer& line = *GameObject::Create("Line").AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, UAlongTheLineFollowsLengthAndWidthNarrowsToTheEnd) {
    line.SetCapSegments(0);
    line.SetWidth(2.0f, 0.0f);
    // Segments of 1, 0 (a repeated point) and 3 units.
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    const Mesh& mesh = line.mesh();
    ASSERT_EQ(mesh.vertexCount(), 8);  // two per point
    // Distances along the 4-unit line are 0, 1, 1 and 4, so u is 0/4, 1/4, 1/4 and 4/4. Half the
    // width falls from 1 to 0 with u: at 0.25 it is 1 − 0.25 = 0.75.
    const float expectedU[] = {0.0f, 0.25f, 0.25f, 1.0f};
    const float expectedHalfWidth[] = {1.0f, 0.75f, 0.75f, 0.0f};
    for (int point = 0; point < 4; ++point) {
        for (int side = 0; side < 2; ++side) {
            const int v = point * 2 + side;
            EXPECT_FLOAT_EQ(mesh.uvs()[v].x, expectedU[point]) << "point " << point;
            EXPECT_FLOAT_EQ(mesh.uvs()[v].y, static_cast<float>(side));
            EXPECT_NEAR(std::abs(mesh.vertices()[v].y), expectedHalfWidth[point], 1e-5f) << "point " << point;
            // The repeated point makes a segment without a direction; normalising it would divide
            // 0 by 0 and put NaN here.
            EXPECT_FALSE(std::isnan(mesh.vertices()[v].x));
        }
    }
    EXPECT_FLOAT_EQ(line.totalLength(), 4.0f);
}

TEST_F(LineRendererTest, RoundCapsStayWithinHalfTheWidthOfTheEnds) {
    line.SetWidth(1.0f, 1.0f);
    line.SetPositions({{0, 0, 0}, {0, 5, 0}});
    const Mesh& mesh = line.mesh();
    glm::vec3 min, max;
    mesh.GetBounds(min, max);
    // Half of width 1 is 0.5, so the caps stretch y from 0..5 to −0.5..5.5.
    EXPECT_NEAR(min.y, -0.5f, 1e-5f);
    EXPECT_NEAR(max.y, 5.5f, 1e-5f);
    EXPECT_NEAR(max.x, 0.5f, 1e-5f);
}

TEST_F(LineRendererTest, FewerThanTwoDistinctPointsDrawNothing) {
    for (const std::vector<glm::vec3>& points :
         {std::vector<glm::vec3>{}, {{1, 1, 0}}, {{1, 1, 0}, {1, 1, 0}}}) {
        line.SetPositions(points);
        EXPECT_EQ(line.mesh().indexCount(), 0) << points.size() << " points";
    }
}

}  // namespace
}  // namespace tt::testing
