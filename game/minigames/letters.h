// Letters of a word and their shuffled order, for the word quiz.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace game {

// The word's characters as UTF-8 code points ("é" is one letter, not two bytes); nothing when the
// text is not valid UTF-8.
std::optional<std::vector<std::string>> SplitLetters(std::string_view word);

// A random order of 0..n-1: position i takes an index picked uniformly from those not yet taken.
std::vector<int> ShuffledOrder(int n, tt::Random& random);

}  // namespace game
