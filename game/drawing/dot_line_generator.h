#pragma once
// The dotted guide of an outline stroke: evenly spaced square dots along the polyline.
#include <glm/vec2.hpp>
#include <vector>

#include "game/drawing/mesh_data.h"

namespace game {

class DotLineGenerator {
public:
    float radius = 2.0f;   // half the side of each dot
    float padding = 8.0f;  // greatest spacing between dots
    MeshData mesh;

    // The first dot is one spacing from the start; with spacing = length / count the last
    // dot lands on the end of the polyline.
    void Generate(const std::vector<glm::vec2>& points, int dotCount, float spacing);
    // Dot centres of the last Generate, in order.
    const std::vector<glm::vec2>& DotPositions() const { return dots_; }

private:
    void AddDot(glm::vec2 position);
    std::vector<glm::vec2> dots_;
};

}  // namespace game
