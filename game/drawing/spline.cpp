/*
 * Turns local control points into an evenly spaced run of world positions. Changes to the points
 * or the transform only mark the samples as stale, and the next Samples call rebuilds them. The
 * rebuild takes the Hermite segments of the transformed points, measures each one and places
 * samples by distance instead of by curve parameter, which would bunch them where the curve is
 * slow.
 */
#include "game/drawing/spline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr int LENGTH_STEPS = 64;  // sub-steps per segment for the arc-length table
constexpr int MAX_SAMPLES_PER_SEGMENT = 4096;

}  // namespace

Spline::Spline(std::vector<ControlPoint> localPoints, bool closed, float density, Transform2D transform)
    : points_(std::move(localPoints)), closed_(closed), density_(density), transform_(transform) {
    Close();
}

void Spline::Close() {
    // The exact comparison keeps a list that already ends on its first point from getting a second
    // closing copy.
    if (closed_ && points_.size() >= 2 && points_.front().position != points_.back().position) {
        points_.push_back(points_.front());
    }
    dirty_ = true;
}

void Spline::SetTransform(const Transform2D& transform) {
    transform_ = transform;
    dirty_ = true;
}

std::vector<ControlPoint> Spline::ControlPointsWorld() const {
    std::vector<ControlPoint> world = points_;
    for (ControlPoint& p : world) p.position = transform_.Apply(p.position);
    return world;
}

// Going through Close again restores the closing point if needed and marks the samples as stale.
void Spline::SetControlPointsWorld(const std::vector<ControlPoint>& worldPoints) {
    points_ = worldPoints;
    for (ControlPoint& p : points_) p.position = transform_.ApplyInverse(p.position);
    Close();
}

// The reference is to the internal buffer, whose contents the next rebuild replaces.
const std::vector<glm::vec2>& Spline::Samples() const {
    if (dirty_) RebuildImmediate();
    return samples_;
}

void Spline::RebuildImmediate() const {
    dirty_ = false;
    samples_.clear();
    const std::vector<ControlPoint> world = ControlPointsWorld();
    const int n = static_cast<int>(world.size());
    if (n == 0) return;
    if (n == 1) {
        samples_.push_back(world[0].position);
        return;
    }
    for (const HermiteSegment& segment : BuildHermiteSegments(world, closed_)) {
        // arc[k] is the length from the segment's start to parameter k / 64, summed over short
        // straight steps.
        std::array<float, LENGTH_STEPS + 1> arc{};
        glm::vec2 previous = segment.p0;
        for (int k = 1; k <= LENGTH_STEPS; ++k) {
            const glm::vec2 p = segment.At(static_cast<float>(k) / LENGTH_STEPS);
            arc[k] = arc[k - 1] + glm::distance(previous, p);
            previous = p;
        }
        const float length = arc[LENGTH_STEPS];
        // Density is in pieces per unit of length: 10.5 units at density 1 round up to 11 pieces.
        // The limit of 1e6 is applied before the cast because converting an out-of-range float to
        // int is undefined.
        const float wanted = length * density_;
        // Absurd content (huge coordinates or density) must not exhaust memory.
        const int pieces =
            std::isfinite(wanted)
                ? std::clamp(static_cast<int>(std::ceil(std::min(wanted, 1e6f))), 1, MAX_SAMPLES_PER_SEGMENT)
                : 1;
        // Each segment adds its start but not its end, which the next segment supplies; the last
        // end is added after the loop.
        samples_.push_back(segment.p0);
        for (int k = 1; k < pieces; ++k) {
            // Invert the arc-length table so that samples are evenly spaced along the curve.
            const float target = length * static_cast<float>(k) / pieces;
            // Finds the table step that contains the target. With target 2.5, arc[16] = 2.4 and
            // arc[17] = 2.6, hi is 17, f is 0.5 and t is 16.5 / 64. The clamp keeps hi - 1 a valid
            // index.
            const auto it = std::lower_bound(arc.begin(), arc.end(), target);
            const int hi = std::clamp(static_cast<int>(it - arc.begin()), 1, LENGTH_STEPS);
            const float span = arc[hi] - arc[hi - 1];
            // A step of zero length, as between coinciding points, has nothing to interpolate.
            const float f = span > 0.0f ? (target - arc[hi - 1]) / span : 0.0f;
            const float t = (static_cast<float>(hi - 1) + f) / LENGTH_STEPS;
            samples_.push_back(segment.At(t));
        }
    }
    samples_.push_back(world[n - 1].position);
}

}  // namespace game
