/*
 * Turns text into a level number, or nullopt when any character is left over.
 */
#include "game/drawing/flow/level_jump.h"

#include <charconv>

namespace game {

std::optional<int> ParseLevelJump(std::string_view text) {
    // from_chars would take a leading minus, so a digit must come first.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // "12a" stops before the a; "0" fails the lower bound.
    if (error != std::errc{} || end != text.data() + text.size() || level < 1) return std::nullopt;
    return level;
}

}  // namespace game
