// The authoring-time bake: finds every closed area of a line art and lists it as a region record.
//
// Seeds are tried at odd coordinates, column by column from the left and bottom to top within a
// column; a seed is a pixel whose alpha and whose four neighbours' alpha are 0. From a seed the area
// grows over pixels with alpha below one half (4-neighbourhood). Anti-aliased line pixels (alpha
// from one half up to, not including, 1) next to the area count towards its box; each goes to the
// first region that reaches it. Region numbers follow the seed order; `indexElement` is 0.
#pragma once

#include <vector>

#include "game/coloring/rgba_picture.h"
#include "game/coloring/sprite_data.h"

namespace game {

struct FillBakeJob {
    PictureView Colors;  // the line art
    std::vector<SpriteData> result;

    // Single-threaded. Pictures narrower or lower than 3 pixels have no regions.
    void Execute();
};

std::vector<SpriteData> BakeImageData(const PictureView& strokeTexture);

}  // namespace game
