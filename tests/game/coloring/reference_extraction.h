// Plain, direct implementations of the bake and of the load-time extraction, kept as the oracle
// that the fast ones must match. They work on colours of four floats, as the level rules are
// written, and are slow on purpose: nothing here is clever.
#pragma once

#include <vector>

#include "engine/render/color.h"
#include "game/coloring/rgba_picture.h"
#include "game/coloring/sprite_data.h"

namespace coloring_test {

std::vector<tt::Color> ToColors(const game::RgbaPicture& picture);

// Seed scan and flood fill with a queue that takes positions without a visited test.
std::vector<game::SpriteData> ReferenceBake(const game::RgbaPicture& lineArt);

// The region-index image as encoded colours (region k = (k mod 256 / 256, 1, k div 256 / 256, 1)).
std::vector<tt::Color> ReferenceRegionIndex(const game::RgbaPicture& lineArt, const game::RgbaPicture& finished,
                                            const std::vector<game::SpriteData>& regions);

}  // namespace coloring_test
