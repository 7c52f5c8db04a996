/*
 * Turns authored contours into Hermite segments through the game's spline code, rewrites those as
 * cubic Beziers and samples them into polylines.
 */
#include "tools/content/curve.h"

#include "game/drawing/spline_segments.h"

namespace tools {

std::vector<CubicSegment> ContourSegments(const Contour& contour) {
    std::vector<game::ControlPoint> points;
    points.reserve(contour.points.size() + 1);
    for (const PicturePoint& p : contour.points)
        points.push_back({p.position, p.corner ? game::TangentMode::Corner : game::TangentMode::Smooth});
    std::vector<CubicSegment> segments;
    // A cubic Bezier's starting slope is three times the step to its first control point, hence
    // the thirds: p0 (0, 0) with m0 (3, 0) gives control1 (1, 0).
    for (const game::HermiteSegment& h : game::BuildHermiteSegments(std::move(points), contour.closed))
        segments.push_back({h.p0, h.p0 + h.m0 / 3.0f, h.p1 - h.m1 / 3.0f, h.p1});
    return segments;
}

std::vector<glm::vec2> SampleContour(const Contour& contour, int stepsPerSegment) {
    std::vector<glm::vec2> samples;
    const std::vector<CubicSegment> segments = ContourSegments(contour);
    // Without a segment to sample, the authored points themselves are returned.
    if (segments.empty()) {
        for (const PicturePoint& p : contour.points) samples.push_back(p.position);
        return samples;
    }
    for (const CubicSegment& s : segments) {
        // Stops short of t = 1 so that joints are not doubled; two segments at 12 steps give 24
        // samples plus the final end.
        for (int k = 0; k < stepsPerSegment; ++k) {
            const float t = static_cast<float>(k) / stepsPerSegment, u = 1.0f - t;
            samples.push_back(u * u * u * s.start + 3.0f * u * u * t * s.control1 + 3.0f * u * t * t * s.control2 +
                              t * t * t * s.end);
        }
    }
    samples.push_back(segments.back().end);
    return samples;
}

}  // namespace tools
