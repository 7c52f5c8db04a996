#pragma once
// A sampled piece of spline geometry: the unit handed to outlines and colour areas.
#include <glm/vec2.hpp>
#include <vector>

namespace game {

struct SplineCurve {
    std::vector<glm::vec2> points;
    bool closed = false;
};

}  // namespace game
