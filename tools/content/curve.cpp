#include "tools/content/curve.h"

#include <algorithm>

namespace tools {

std::vector<CubicSegment> ContourSegments(const Contour& contour) {
    std::vector<PicturePoint> points = contour.points;
    if (contour.closed && points.size() >= 2 && points.front().position != points.back().position)
        points.push_back(points.front());
    const int n = static_cast<int>(points.size());
    const bool wraps = contour.closed && n >= 3;
    auto neighbour = [&](int i, int step) {
        int j = i + step;
        if (wraps) {
            const int distinct = n - 1;
            j = ((j % distinct) + distinct) % distinct;
        } else {
            j = std::clamp(j, 0, n - 1);
        }
        return points[j].position;
    };
    // A corner takes the chord of the segment being built: between two corners the segment is straight.
    auto tangent = [&](int i, glm::vec2 chord) -> glm::vec2 {
        if (points[i].corner) return chord;
        const int self = (wraps && i == n - 1) ? 0 : i;
        return (neighbour(self, 1) - neighbour(self, -1)) * 0.5f;
    };
    std::vector<CubicSegment> segments;
    for (int i = 0; i + 1 < n; ++i) {
        const glm::vec2 p0 = points[i].position, p1 = points[i + 1].position;
        const glm::vec2 chord = p1 - p0;
        segments.push_back({p0, p0 + tangent(i, chord) / 3.0f, p1 - tangent(i + 1, chord) / 3.0f, p1});
    }
    return segments;
}

std::vector<glm::vec2> SampleContour(const Contour& contour, int stepsPerSegment) {
    std::vector<glm::vec2> samples;
    const std::vector<CubicSegment> segments = ContourSegments(contour);
    if (segments.empty()) {
        for (const PicturePoint& p : contour.points) samples.push_back(p.position);
        return samples;
    }
    for (const CubicSegment& s : segments) {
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
