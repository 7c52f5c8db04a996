/*
 * Checks the UI mesh builders and the clipper by measuring the triangles they emit. Summed area
 * shows how much of a rectangle is covered, while positions and texture coordinates show which
 * part it is and that the picture is cut, not stretched.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_geometry.h"

namespace tt {
namespace {

const Rect BOX{0, 0, 100, 100};
const Rect FULL_UV{0, 0, 1, 1};

// Half the cross product of two edges gives each triangle's area. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so overlap shows up as too much area.
float Area(const UIGeometry& g) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const glm::vec2 a = g.positions[g.indices[i]];
        const glm::vec2 b = g.positions[g.indices[i + 1]];
        const glm::vec2 c = g.positions[g.indices[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(UIGeometry, RadialFillCoversItsShareOfTheRect) {
    // The fill goes by angle; on a square these amounts end on corners or edge midpoints.
    for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 1.0f}) {
        for (bool clockwise : {true, false}) {
            UIGeometry g;
            // For example 0.125 is 45 degrees, ending on a corner: one triangle of 50 x 50 / 2 =
            // 1250, an eighth of 10000.
            AddRadialFill(g, BOX, FULL_UV, RadialOrigin::Top, clockwise, amount, colors::WHITE);
            EXPECT_NEAR(Area(g), 10000.0f * amount, 1.0f) << amount << " cw " << clockwise;
        }
    }
}

TEST(UIGeometry, RadialQuarterFromTopClockwiseIsTheTopRightQuadrant) {
    UIGeometry g;
    AddRadialFill(g, BOX, FULL_UV, RadialOrigin::Top, true, 0.25f, colors::WHITE);
    for (glm::vec2 p : g.positions) {
        EXPECT_GE(p.x, 50.0f - 1e-3f);
        EXPECT_GE(p.y, 50.0f - 1e-3f);
    }
}

TEST(UIGeometry, LinearFillCutsTheSpriteInsteadOfSqueezingIt) {
    UIGeometry g;
    AddLinearFill(g, BOX, FULL_UV, FillMethod::Horizontal, static_cast<int>(FillOrigin::Right), 0.3f,
                  colors::WHITE);
    EXPECT_NEAR(Area(g), 3000.0f, 1e-2f);
    float minU = 1.0f;
    for (glm::vec2 uv : g.uvs) minU = std::min(minU, uv.x);
    // Filling 0.3 from the right keeps x from 70 to 100, so u must start at 0.7; a squeezed sprite
    // would start at 0.
    EXPECT_NEAR(minU, 0.7f, 1e-5f);
}

TEST(UIGeometry, SlicedCornersKeepTheirSize) {
    UIGeometry g;
    AddSlicedQuad(g, Rect{0, 0, 300, 60}, FULL_UV, glm::vec4(20), glm::vec4(0.25f), colors::WHITE);
    // Nine cells of two triangles each. The checks below also rely on the bottom-left cell coming
    // first, with its inner corner as third vertex.
    EXPECT_EQ(g.indices.size(), 9u * 6u);
    // The bottom-left corner cell spans 20x20 and maps a quarter of the texture.
    EXPECT_EQ(g.positions[2], glm::vec2(20, 20));
    EXPECT_EQ(g.uvs[2], glm::vec2(0.25f, 0.25f));

    UIGeometry small;
    // Two borders of 20 do not fit in a width of 20. Unshrunk, the cells would overlap and the
    // area would exceed 400.
    AddSlicedQuad(small, Rect{0, 0, 20, 20}, FULL_UV, glm::vec4(20), glm::vec4(0.25f), colors::WHITE);
    EXPECT_NEAR(Area(small), 400.0f, 1e-3f) << "borders shrink rather than overlap";
}

TEST(ClipGeometry, CutsTrianglesAndInterpolatesUvs) {
    UIGeometry g;
    AddQuad(g, BOX, FULL_UV, colors::WHITE);
    // The clip rectangle spans x 50 to 150 and covers the full height, leaving the right half, 50
    // x 100.
    ClipGeometry(g, Rect{50, -10, 100, 200});
    EXPECT_NEAR(Area(g), 5000.0f, 1e-2f);
    for (size_t i = 0; i < g.positions.size(); ++i) EXPECT_NEAR(g.uvs[i].x, g.positions[i].x / 100.0f, 1e-5f);

    ClipGeometry(g, Rect{200, 200, 10, 10});
    EXPECT_TRUE(g.empty());
}

}  // namespace
}  // namespace tt
