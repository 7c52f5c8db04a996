#pragma once
// Colours are four floats (r, g, b, a) in 0..1, as everywhere in the game.
#include <glm/vec4.hpp>

namespace tt {

using Color = glm::vec4;

namespace colors {
inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace colors

// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); returns fallback on a malformed string.
Color ColorFromHex(const char* hex, Color fallback = colors::WHITE);

}  // namespace tt
