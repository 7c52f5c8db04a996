/*
 * Splits a polygon into triangles by ear clipping: it repeatedly cuts off a convex corner whose
 * triangle holds no other vertex, until three vertices remain. The work is done on a ring of
 * indices, so the polygon stays unchanged and the result refers to the caller's vertex order. When
 * a full round finds no ear, a fallback still removes one vertex, which guarantees an end. The two
 * area functions measure the polygon and its triangles separately, so the results can be compared.
 */
#include "game/drawing/triangulator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {

namespace {

// Twice the signed area of the triangle: positive when a, b, c turn anticlockwise, zero when they
// lie on one line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects an anticlockwise triangle; points on its edges count as inside.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float SignedArea(const std::vector<glm::vec2>& polygon) {
    float area = 0.0f;
    // j trails i and starts at the last vertex, which includes the closing edge. An anticlockwise
    // unit square gives 1, a clockwise one -1.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    }
    return area * 0.5f;
}

float TriangulatedArea(const std::vector<glm::vec2>& polygon, const std::vector<uint32_t>& triangles) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Absolute values make overlapping triangles add up instead of cancelling out.
        area += std::abs(Cross(polygon[triangles[i]], polygon[triangles[i + 1]], polygon[triangles[i + 2]])) *
                0.5f;
    }
    return area;
}

std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon) {
    std::vector<uint32_t> triangles;
    const size_t n = polygon.size();
    if (n < 3) return triangles;
    const float area = SignedArea(polygon);
    if (area == 0.0f) return triangles;

    // Work on an anticlockwise ring of indices.
    std::vector<uint32_t> ring(n);
    std::iota(ring.begin(), ring.end(), 0u);
    // A clockwise square becomes 3, 2, 1, 0, so that a positive Cross means a convex corner from
    // here on.
    if (area < 0.0f) std::reverse(ring.begin(), ring.end());

    auto isEar = [&](size_t prev, size_t cur, size_t next) {
        const glm::vec2 a = polygon[ring[prev]], b = polygon[ring[cur]], c = polygon[ring[next]];
        if (Cross(a, b, c) <= 0.0f) return false;  // reflex or flat corner
        for (size_t k = 0; k < ring.size(); ++k) {
            if (k == prev || k == cur || k == next) continue;
            const glm::vec2 p = polygon[ring[k]];
            if (p == a || p == b || p == c) continue;  // repeated vertices do not block
            if (InsideTriangle(p, a, b, c)) return false;
        }
        return true;
    };

    size_t guard = 0;  // steps since the last clipped ear
    size_t cur = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        const size_t prev = (cur + m - 1) % m, next = (cur + 1) % m;
        if (isEar(prev, cur, next)) {
            triangles.insert(triangles.end(), {ring[prev], ring[cur], ring[next]});
            ring.erase(ring.begin() + static_cast<long>(cur));
            // The following vertex has moved into this place; if the last one was erased, the
            // index wraps to 0.
            cur = cur % ring.size();
            guard = 0;
            continue;
        }
        // More than m failures in a row mean that every corner of the current ring has been tried.
        if (++guard > m) {
            // No ear left (self-touching or numerically flat remains): drop a flat corner if
            // there is one, otherwise clip anyway so that the area is still covered.
            bool dropped = false;
            for (size_t k = 0; k < m; ++k) {
                const size_t p = (k + m - 1) % m, q = (k + 1) % m;
                if (Cross(polygon[ring[p]], polygon[ring[k]], polygon[ring[q]]) == 0.0f) {
                    // A flat corner covers no area, so it goes without a triangle.
                    ring.erase(ring.begin() + static_cast<long>(k));
                    dropped = true;
                    break;
                }
            }
            if (!dropped) {
                triangles.insert(triangles.end(), {ring[prev], ring[cur], ring[next]});
                ring.erase(ring.begin() + static_cast<long>(cur));
            }
            cur = 0;
            guard = 0;
            continue;
        }
        cur = next;
    }
    // The last three vertices may lie on one line, in which case they add no triangle.
    if (Cross(polygon[ring[0]], polygon[ring[1]], polygon[ring[2]]) != 0.0f) {
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    }
    return triangles;
}

}  // namespace game
