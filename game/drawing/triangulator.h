#pragma once
// Ear-clipping triangulation of a simple polygon given in either winding order.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace game {

// Index triples into `polygon`, each triangle wound anticlockwise. Degenerate input (fewer
// than three points, or no area) gives no triangles.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon);

}  // namespace game
