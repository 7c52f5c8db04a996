#pragma once
// Plain 2D polygon geometry shared by the colliders: containment over several
// closed paths (even-odd), closest point on their boundary, and Douglas-Peucker
// simplification of a closed path.
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace tt {

using Path2D = std::vector<glm::vec2>;

// Even-odd rule over all paths: a point inside two nested paths is outside
// (holes). Each path is implicitly closed. Points exactly on an edge count as inside.
bool PointInPaths(glm::vec2 point, std::span<const Path2D> paths);

// The nearest point on any path edge. Returns `point` itself when there is no
// edge at all.
glm::vec2 ClosestPointOnBoundary(glm::vec2 point, std::span<const Path2D> paths);

// Removes points of a closed path that lie within `tolerance` of the simplified
// outline. Never returns fewer than 3 points for a path that had 3 or more
// (a polygon stays a polygon); tolerance <= 0 returns the path unchanged.
Path2D SimplifyClosedPath(const Path2D& path, float tolerance);

// Distance from `point` to the segment a-b.
float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b);

}  // namespace tt
