#pragma once
// Brush marks of a colour area: a movement is cut into short marks that grow, then settle
// into the area's texture. Coverage is judged against authored check points.
#include <glm/vec2.hpp>
#include <vector>

#include "game/drawing/mesh_data.h"

namespace game {

struct DrawSegment {
    glm::vec2 p1{0.0f}, p2{0.0f};
    glm::vec2 direction{0.0f};
    glm::vec2 normal{0.0f};  // direction turned a quarter anticlockwise
    float t = 0.0f;          // growth, 0 to 1
};

struct Segment {
    glm::vec2 start, end, delta;
    float deltaMagnitudeSquare;

    Segment(glm::vec2 from, glm::vec2 to);
    float GetDistance(glm::vec2 point) const;
};

// Appends marks no longer than 2 units covering A→B (one zero-length mark for A == B).
void AppendDrawSegments(glm::vec2 from, glm::vec2 to, std::vector<DrawSegment>& marks);

// Capsule-shaped stamps, 8 vertices and 6 triangles per mark, half-width 4.5 → 6.3 with growth.
void BuildMarkMesh(const std::vector<DrawSegment>& marks, MeshData& mesh);

// Removes the check points closer than `radius` to A→B; true when none is left.
bool CoverCheckPoints(std::vector<glm::vec2>& uncovered, glm::vec2 from, glm::vec2 to, float radius);

// Grows live marks by 1.5 × dt; marks already grown move to `settled`.
void GrowMarks(std::vector<DrawSegment>& live, std::vector<DrawSegment>& settled, float dt);

}  // namespace game
