#pragma once
// Drawing bounds: (min x, min y, max x, max y) in world units, grown box by box.
#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace game {

// Grows to the first box it is widened by.
inline glm::vec4 EmptyDrawingBounds() {
    constexpr float BIG = std::numeric_limits<float>::max();
    return {BIG, BIG, -BIG, -BIG};
}

inline bool IsEmpty(const glm::vec4& bound) { return bound.x > bound.z; }

inline void Widen(glm::vec4& bound, glm::vec2 lo, glm::vec2 hi) {
    bound = {std::min(bound.x, lo.x), std::min(bound.y, lo.y), std::max(bound.z, hi.x), std::max(bound.w, hi.y)};
}

// A box given by its centre and size, as outlines and areas keep theirs.
inline void WidenByBox(glm::vec4& bound, glm::vec2 center, glm::vec2 size) {
    Widen(bound, center - size / 2.0f, center + size / 2.0f);
}

}  // namespace game
