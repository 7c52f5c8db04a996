/*
 * Maps points between a local frame and its parent: Apply scales, rotates, then moves, and
 * ApplyInverse undoes this in reverse order.
 */
#include "game/drawing/transform2d.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
glm::vec2 Rotate(glm::vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

glm::vec2 Transform2D::Apply(glm::vec2 local) const {
    return position + Rotate(local * scale, rotationDegrees);
}

glm::vec2 Transform2D::ApplyInverse(glm::vec2 world) const {
    const glm::vec2 unrotated = Rotate(world - position, -rotationDegrees);
    // An axis with zero scale cannot be undone, so its coordinate becomes 0.
    return {scale.x != 0.0f ? unrotated.x / scale.x : 0.0f, scale.y != 0.0f ? unrotated.y / scale.y : 0.0f};
}

Transform2D Transform2D::Compose(const Transform2D& child) const {
    // A parent at (10, 0), turned 90 degrees with scale 2, puts a child at (1, 0) at (10, 2).
    return {Apply(child.position), rotationDegrees + child.rotationDegrees, scale * child.scale};
}

}  // namespace game
