// Places the check points of every colour area: spread over the part of the area the player
// can see (not hidden under areas drawn above it), clear of its edges and of the lines.
#pragma once

#include "tools/content/picture.h"

#include <vector>

namespace tools {

struct AreaCheckPoints {
    glm::vec2 startPoint{0.0f, 0.0f};  // the most inner point: where the pencil is set down
    std::vector<glm::vec2> points;     // at least two, no visible spot farther than `spacing` from one
};

// One entry per shape; shapes that are no area get an empty entry. Throws std::runtime_error
// when an area has no visible inside at all (it is hidden by the areas above it).
std::vector<AreaCheckPoints> PlaceCheckPoints(const Picture& picture, float spacing);

}  // namespace tools
