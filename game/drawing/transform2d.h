#pragma once
// A 2D placement (position, rotation, scale) as authored in level templates.
#include <glm/vec2.hpp>

namespace game {

struct Transform2D {
    glm::vec2 position{0.0f, 0.0f};
    float rotationDegrees = 0.0f;
    glm::vec2 scale{1.0f, 1.0f};

    glm::vec2 Apply(glm::vec2 local) const;
    glm::vec2 ApplyInverse(glm::vec2 world) const;
    // The placement of a child given in this transform's frame (scale is kept axis-aligned,
    // which is all the content needs).
    Transform2D Compose(const Transform2D& child) const;
};

}  // namespace game
