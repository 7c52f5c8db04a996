/*
 * Cuts brush movements into short marks, grows them over time and builds their triangles, and
 * separately tracks which check points a movement has covered. New marks start at t 0 in a live
 * list, GrowMarks raises t and later moves them to the settled list, and BuildMarkMesh turns
 * either kind of list into stamps whose width follows t. Coverage uses the plain movement and a
 * radius, so it does not wait for marks to grow.
 */
#include "game/drawing/brush_marks.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

Segment::Segment(glm::vec2 from, glm::vec2 to)
    : start(from), end(to), delta(to - from), deltaMagnitudeSquare(glm::dot(to - from, to - from)) {}

float Segment::GetDistance(glm::vec2 point) const {
    // t is the projection scaled by the squared length, which avoids a square root. For a
    // zero-length segment it is 0, so the first test returns before the division below could
    // divide by zero.
    const float t = glm::dot(point - start, delta);
    if (t <= 0.0f) return glm::distance(point, start);
    if (t > deltaMagnitudeSquare) return glm::distance(point, end);
    return glm::length((point - start) - delta * (t / deltaMagnitudeSquare));
}

void AppendDrawSegments(glm::vec2 from, glm::vec2 to, std::vector<DrawSegment>& marks) {
    const float length = glm::distance(from, to);
    const glm::vec2 d = length > 0.00001f ? (to - from) / length : glm::vec2{0.0f};
    // Length 5 gives 3 pieces of about 1.67, length 4 gives 3 of about 1.33, and length 0 still
    // gives one.
    const int pieces = static_cast<int>(length * 0.5f) + 1;
    const float step = length / static_cast<float>(pieces);
    for (int k = 0; k < pieces; ++k) {
        marks.push_back({from + d * (step * static_cast<float>(k)),
                         from + d * (step * static_cast<float>(k + 1)),
                         d,
                         {-d.y, d.x},
                         0.0f});
    }
}

void BuildMarkMesh(const std::vector<DrawSegment>& marks, MeshData& mesh) {
    mesh.Clear();
    mesh.vertices.reserve(marks.size() * 8);
    mesh.uvs.reserve(marks.size() * 8);
    mesh.indices.reserve(marks.size() * 18);
    // Three quads in a row, sharing corner pairs: the cap behind p1, the body from p1 to p2, and
    // the cap beyond p2.
    static constexpr uint32_t TRIANGLES[18] = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 4, 5, 6, 6, 5, 7};
    for (const DrawSegment& mark : marks) {
        const float w = 1.8f * mark.t + 4.5f;
        const glm::vec2 D = mark.direction * w, N = mark.normal * w;
        const glm::vec2 corners[8] = {mark.p1 - D - N, mark.p1 - D + N, mark.p1 - N,     mark.p1 + N,
                                      mark.p2 - N,     mark.p2 + N,     mark.p2 + D - N, mark.p2 + D + N};
        const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
        for (const glm::vec2& c : corners) mesh.vertices.emplace_back(c.x, c.y, 0.0f);
        // Each cap takes almost half of the texture, while the body stretches the thin strip
        // between 0.499 and 0.501, so the round ends keep their shape whatever the mark's length.
        mesh.uvs.insert(mesh.uvs.end(), {{0.0f, 0.0f},
                                         {0.0f, 1.0f},
                                         {0.499f, 0.0f},
                                         {0.499f, 1.0f},
                                         {0.501f, 0.0f},
                                         {0.501f, 1.0f},
                                         {1.0f, 0.0f},
                                         {1.0f, 1.0f}});
        for (uint32_t index : TRIANGLES) mesh.indices.push_back(base + index);
    }
}

// Removal swaps in the last point, so the order of uncovered is not kept. A point exactly at
// radius stays, and an empty list counts as covered.
bool CoverCheckPoints(std::vector<glm::vec2>& uncovered, glm::vec2 from, glm::vec2 to, float radius) {
    const Segment path(from, to);
    for (size_t i = 0; i < uncovered.size();) {
        if (path.GetDistance(uncovered[i]) < radius) {
            uncovered[i] = uncovered.back();  // the swapped-in point is examined next
            uncovered.pop_back();
        } else {
            ++i;
        }
    }
    return uncovered.empty();
}

void GrowMarks(std::vector<DrawSegment>& live, std::vector<DrawSegment>& settled, float dt) {
    for (size_t i = 0; i < live.size();) {
        // A mark reaching 1 stays live until the next call, so it is seen once at full size before
        // settling. With dt 0.5, t goes 0.75, then 1.0, and the third call moves it.
        if (live[i].t < 1.0f) {
            live[i].t = std::min(1.0f, live[i].t + 1.5f * dt);
            ++i;
        } else {
            settled.push_back(live[i]);
            live[i] = live.back();
            live.pop_back();
        }
    }
}

}  // namespace game
