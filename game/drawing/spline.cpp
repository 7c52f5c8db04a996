#include "game/drawing/spline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr int LENGTH_STEPS = 64;  // sub-steps per segment for the arc-length table
constexpr int MAX_SAMPLES_PER_SEGMENT = 4096;

glm::vec2 Hermite(glm::vec2 p0, glm::vec2 m0, glm::vec2 p1, glm::vec2 m1, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}

}  // namespace

Spline::Spline(std::vector<ControlPoint> localPoints, bool closed, float density, Transform2D transform)
    : points_(std::move(localPoints)), closed_(closed), density_(density), transform_(transform) {
    Close();
}

void Spline::Close() {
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

void Spline::SetControlPointsWorld(const std::vector<ControlPoint>& worldPoints) {
    points_ = worldPoints;
    for (ControlPoint& p : points_) p.position = transform_.ApplyInverse(p.position);
    Close();
}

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
    // In a closed spline the last point is the closing copy of the first; neighbours wrap
    // around it so the curve is smooth through the seam.
    const bool wraps = closed_ && n >= 3;
    auto neighbour = [&](int i, int step) {
        int j = i + step;
        if (wraps) {
            const int distinct = n - 1;
            j = ((j % distinct) + distinct) % distinct;
        } else {
            j = std::clamp(j, 0, n - 1);
        }
        return world[j].position;
    };
    // A corner takes the chord of the segment being built, so a segment between two corners
    // is an evenly parametrised straight line.
    auto tangent = [&](int i, glm::vec2 chord) -> glm::vec2 {
        if (world[i].mode == TangentMode::Corner) return chord;
        const int self = (wraps && i == n - 1) ? 0 : i;
        return (neighbour(self, 1) - neighbour(self, -1)) * 0.5f;
    };

    for (int i = 0; i + 1 < n; ++i) {
        const glm::vec2 p0 = world[i].position, p1 = world[i + 1].position;
        const glm::vec2 chord = p1 - p0;
        const glm::vec2 m0 = tangent(i, chord), m1 = tangent(i + 1, chord);
        std::array<float, LENGTH_STEPS + 1> arc{};
        glm::vec2 previous = p0;
        for (int k = 1; k <= LENGTH_STEPS; ++k) {
            const glm::vec2 p = Hermite(p0, m0, p1, m1, static_cast<float>(k) / LENGTH_STEPS);
            arc[k] = arc[k - 1] + glm::distance(previous, p);
            previous = p;
        }
        const float length = arc[LENGTH_STEPS];
        const float wanted = length * density_;
        // Absurd content (huge coordinates or density) must not exhaust memory.
        const int pieces =
            std::isfinite(wanted)
                ? std::clamp(static_cast<int>(std::ceil(std::min(wanted, 1e6f))), 1, MAX_SAMPLES_PER_SEGMENT)
                : 1;
        samples_.push_back(p0);
        for (int k = 1; k < pieces; ++k) {
            // Invert the arc-length table so that samples are evenly spaced along the curve.
            const float target = length * static_cast<float>(k) / pieces;
            const auto it = std::lower_bound(arc.begin(), arc.end(), target);
            const int hi = std::clamp(static_cast<int>(it - arc.begin()), 1, LENGTH_STEPS);
            const float span = arc[hi] - arc[hi - 1];
            const float f = span > 0.0f ? (target - arc[hi - 1]) / span : 0.0f;
            const float t = (static_cast<float>(hi - 1) + f) / LENGTH_STEPS;
            samples_.push_back(Hermite(p0, m0, p1, m1, t));
        }
    }
    samples_.push_back(world[n - 1].position);
}

}  // namespace game
