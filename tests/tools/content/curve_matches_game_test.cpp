// The level generator draws icons and places check points on its own copy of the game's curve;
// if the game's spline changes shape, icons and check points would drift from what is played.
#include "game/drawing/spline.h"
#include "tools/content/curve.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

float DistanceToPolyline(const std::vector<glm::vec2>& line, glm::vec2 p) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const glm::vec2 a = line[i], ab = line[i + 1] - a;
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
        best = std::min(best, glm::distance(p, a + ab * t));
    }
    return best;
}

TEST(CurveMatchesGameTest, SamplesOfTheGameSplineLieOnOurCurve) {
    const std::vector<tools::Contour> contours = {
        {{{{0, 20}, true}, {{12, 26}, false}, {{26, 18}, false}, {{30, 0}, false}, {{10, -30}, false}, {{-24, -20}, false}}, true},
        {{{{0, 0}, false}, {{5, 9}, false}, {{-3, 15}, true}, {{2, 22}, false}}, false},
        {{{{-10, 0}, true}, {{10, 0}, true}, {{0, 17}, true}}, true},
    };
    for (const tools::Contour& contour : contours) {
        std::vector<game::ControlPoint> points;
        for (const tools::PicturePoint& p : contour.points)
            points.push_back({p.position, p.corner ? game::TangentMode::Corner : game::TangentMode::Smooth});
        const game::Spline spline(points, contour.closed, 1.5f);
        const std::vector<glm::vec2> ours = tools::SampleContour(contour, 200);
        ASSERT_FALSE(spline.Samples().empty());
        for (glm::vec2 sample : spline.Samples()) EXPECT_LT(DistanceToPolyline(ours, sample), 0.02f) << sample.x << "," << sample.y;
        EXPECT_LT(glm::distance(spline.Samples().back(), ours.back()), 1e-4f);
    }
}

}  // namespace
