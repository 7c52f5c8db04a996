/*
 * Builds cubic segments between neighbouring control points, choosing the tangents from the point
 * modes, and evaluates them.
 */
#include "game/drawing/spline_segments.h"

#include <algorithm>

namespace game {

glm::vec2 HermiteSegment::At(float t) const {
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 the weights leave only p0 and at t = 1 only p1, so adjoining segments meet exactly.
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}

std::vector<HermiteSegment> BuildHermiteSegments(std::vector<ControlPoint> points, bool closed) {
    if (closed && points.size() >= 2 && points.front().position != points.back().position)
        points.push_back(points.front());
    const int n = static_cast<int>(points.size());
    // The closing copy is not a point of its own: neighbours wrap round it so the curve is smooth
    // through the seam.
    const bool wraps = closed && n >= 3;
    auto neighbour = [&](int i, int step) {
        int j = i + step;
        if (wraps) {
            const int distinct = n - 1;
            // With n = 5 there are 4 distinct points, so the point before index 0 is index 3, not
            // the closing copy at 4.
            j = ((j % distinct) + distinct) % distinct;
        } else {
            j = std::clamp(j, 0, n - 1);
        }
        return points[j].position;
    };
    auto tangent = [&](int i, glm::vec2 chord) -> glm::vec2 {
        if (points[i].mode == TangentMode::Corner) return chord;
        // The closing copy uses the neighbours of point 0, giving both sides of the seam the same
        // tangent.
        const int self = (wraps && i == n - 1) ? 0 : i;
        return (neighbour(self, 1) - neighbour(self, -1)) * 0.5f;
    };
    std::vector<HermiteSegment> segments;
    // An empty list must not reach reserve as -1, which would become a huge size.
    segments.reserve(n > 1 ? n - 1 : 0);
    for (int i = 0; i + 1 < n; ++i) {
        const glm::vec2 p0 = points[i].position, p1 = points[i + 1].position;
        const glm::vec2 chord = p1 - p0;
        segments.push_back({p0, tangent(i, chord), p1, tangent(i + 1, chord)});
    }
    return segments;
}

}  // namespace game
