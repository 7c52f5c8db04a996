#pragma once
// The encouragement and praise texts of drawing mode, picked with the game's seedable random
// source so that a seeded run repeats.
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace game::RandomStringExtentions {

const std::vector<std::string>& StartWords();
const std::vector<std::string>& PerfectPraiseWords();
const std::vector<std::string>& PraiseWords();

std::string GetRandomStartWords(tt::Random& random = tt::Random::Global());
std::string GetRandomPraiseWords(bool isPerfect, tt::Random& random = tt::Random::Global());

}  // namespace game::RandomStringExtentions
