/*
 * Tests points against closed outlines, finds the nearest edge point and thins outlines, all on
 * top of one projection of a point onto a segment. Containment counts edge crossings, with a small
 * tolerance for points on an edge. Simplification splits the ring into two arcs, marks the points
 * to keep in a shared flag array, then copies the marked points in their original order.
 */
#include "engine/physics2d/polygon_geometry.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace tt {
namespace {

glm::vec2 ClosestOnSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Repeated points give a zero-length segment; dividing by its length would yield NaN.
    if (lengthSquared <= 0.0f) return a;
    // t is how far along a-b the projection falls. For a = (0,0), b = (4,0) and point (6,3) it is
    // 24 / 16 = 1.5, clamped to 1, so the result is b.
    const float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

bool OnSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    constexpr float EPSILON = 1e-5f;
    return DistanceToSegment(point, a, b) <= EPSILON;
}

// Marks the points of path[first..last] (indices modulo the path size) to keep.
void MarkDouglasPeucker(const Path2D& path, size_t first, size_t last, float tolerance,
                        std::vector<bool>& keep) {
    const size_t n = path.size();
    float farthest = -1.0f;
    size_t farthestIndex = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToSegment(path[i % n], path[first % n], path[last % n]);
        if (d > farthest) {
            farthest = d;
            farthestIndex = i;
        }
    }
    // Neighbouring indices have nothing between them, so farthest stays -1 and the recursion ends
    // here.
    if (farthest <= tolerance) return;
    keep[farthestIndex % n] = true;
    MarkDouglasPeucker(path, first, farthestIndex, tolerance, keep);
    MarkDouglasPeucker(path, farthestIndex, last, tolerance, keep);
}

size_t FarthestFrom(const Path2D& path, glm::vec2 point) {
    size_t farthest = 0;
    // The strict comparison keeps the lowest index on a tie.
    for (size_t i = 1; i < path.size(); ++i) {
        if (glm::distance(path[i], point) > glm::distance(path[farthest], point)) farthest = i;
    }
    return farthest;
}

}  // namespace

float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    return glm::distance(point, ClosestOnSegment(point, a, b));
}

bool PointInPaths(glm::vec2 point, std::span<const Path2D> paths) {
    bool inside = false;
    for (const Path2D& path : paths) {
        const size_t n = path.size();
        if (n < 3) continue;
        // j trails i by one and starts at the last point, so the closing edge is tested too.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const glm::vec2 a = path[i];
            const glm::vec2 b = path[j];
            if (OnSegment(point, a, b)) return true;
            // Comparing with > on both ends counts a vertex level with the point once, not twice,
            // and skips horizontal edges, so the division below never has a zero divisor.
            if ((a.y > point.y) != (b.y > point.y)) {
                // The x where the edge meets the point's height. For a = (2,0), b = (6,4) and
                // point (1,1) it is 2 + 1 * 4 / 4 = 3; 1 < 3, so inside flips.
                const float crossX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (point.x < crossX) inside = !inside;
            }
        }
    }
    return inside;
}

glm::vec2 ClosestPointOnBoundary(glm::vec2 point, std::span<const Path2D> paths) {
    glm::vec2 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Path2D& path : paths) {
        const size_t n = path.size();
        if (n == 0) continue;
        for (size_t i = 0; i < n; ++i) {
            // A single-point path pairs the point with itself, so it still offers a candidate,
            // although PointInPaths() ignores paths of fewer than three points.
            const glm::vec2 candidate = ClosestOnSegment(point, path[i], path[(i + 1) % n]);
            const float d = glm::distance(point, candidate);
            if (d < bestDistance) {
                bestDistance = d;
                best = candidate;
            }
        }
    }
    return best;
}

Path2D SimplifyClosedPath(const Path2D& path, float tolerance) {
    const size_t n = path.size();
    if (n <= 3 || tolerance <= 0.0f) return path;

    // Split the ring at two extreme points (the point farthest from point 0,
    // and the point farthest from that one), so no mid-edge point is forced to
    // stay; each arc is then simplified as an open polyline.
    const size_t first = FarthestFrom(path, path[0]);
    const size_t second = FarthestFrom(path, path[first]);
    const size_t low = std::min(first, second);
    const size_t high = std::max(first, second);
    std::vector<bool> keep(n, false);
    keep[low] = keep[high] = true;
    MarkDouglasPeucker(path, low, high, tolerance, keep);
    // The second arc wraps past the end. With n = 6, low = 1 and high = 4 it runs from 4 to 7,
    // visiting 5 and 0 before ending at 1.
    MarkDouglasPeucker(path, high, low + n, tolerance, keep);

    // A polygon needs three corners: add back the point farthest from the
    // chord when the tolerance swallowed everything else.
    if (std::count(keep.begin(), keep.end(), true) < 3) {
        size_t third = 0;
        float farthest = -1.0f;
        for (size_t i = 0; i < n; ++i) {
            if (keep[i]) continue;
            const float d = DistanceToSegment(path[i], path[low], path[high]);
            if (d > farthest) {
                farthest = d;
                third = i;
            }
        }
        keep[third] = true;
    }

    Path2D simplified;
    for (size_t i = 0; i < n; ++i) {
        if (keep[i]) simplified.push_back(path[i]);
    }
    return simplified;
}

}  // namespace tt
