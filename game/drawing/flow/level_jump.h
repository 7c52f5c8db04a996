#pragma once
// The hidden level jump's text: a whole decimal number from 1, nothing else (no sign, no blanks,
// no fraction, nothing that overflows).
#include <optional>
#include <string_view>

namespace game {

std::optional<int> ParseLevelJump(std::string_view text);

}  // namespace game
