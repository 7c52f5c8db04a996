// Pictures for the coloring tests and benchmarks: hand-drawn character grids and generated line art.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/coloring/rgba_picture.h"

namespace coloring_test {

// Rows are given top row first, as a picture reads. Line-art characters:
//   '.' transparent   '#' opaque black   '+' black at alpha 0.6   '-' black at alpha 0.3
//   'g' grey at alpha 0.6   'w' white at alpha 0 (still transparent)
game::RgbaPicture LineArtFromRows(const std::vector<std::string>& rows);
// Finished-picture characters: 'r' red, 'o' orange-red, 'g' green, 'b' blue, 'y' yellow, 'k' black,
// 'w' white; anything else is mid grey.
game::RgbaPicture FinishedFromRows(const std::vector<std::string>& rows);
// One colour over the whole picture.
game::RgbaPicture FilledPicture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);

struct GeneratedPicture {
    game::RgbaPicture lineArt;
    game::RgbaPicture finished;
};

// Anti-aliased straight lines and circle outlines; every cell of the arrangement gets one finished
// colour, a share of them pure black. `greyLines` draws every third line in grey instead of black.
struct LineArtRecipe {
    int width = 128;
    int height = 128;
    int lineCount = 10;
    int circleCount = 4;
    float lineWidth = 2.0f;
    float blackShare = 0.1f;
    bool greyLines = false;
    std::uint32_t seed = 1;
};
GeneratedPicture GenerateLineArt(const LineArtRecipe& recipe);

}  // namespace coloring_test
