#pragma once
// Ear-clipping triangulation of a simple polygon given in either winding order.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace game {

// Index triples into `polygon`, each triangle wound anticlockwise. Degenerate input (fewer
// than three points, or no area) gives no triangles.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon);

// Area of a polygon, positive when wound anticlockwise.
float SignedArea(const std::vector<glm::vec2>& polygon);
// Total area of the triangles (index triples into `polygon`).
float TriangulatedArea(const std::vector<glm::vec2>& polygon, const std::vector<uint32_t>& triangles);

}  // namespace game
