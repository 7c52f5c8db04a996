// The region parameter image that the "Mask" shader reads as "_Gradient": 256 x 256 half floats.
// Element k owns two pixels:
//   data pixel  (k mod 256, k div 256):  red = centre x, green = shown flag, blue = centre y,
//               alpha = fill progress (0..1)
//   colour pixel ((k + 32768) mod 256, (k + 32768) div 256): red, green, blue = fill colour,
//               alpha = radius
// Centre and radius are in units of the picture's width (the vertical value too).
#pragma once

#include <glm/vec2.hpp>

#include "game/coloring/sprite_data.h"

namespace game {

inline constexpr int REGION_PARAMS_SIDE = 256;
inline constexpr int REGION_COLOR_OFFSET = 32768;

glm::ivec2 RegionDataPixel(int element);
glm::ivec2 RegionColorPixel(int element);

struct RegionShape {
    float centerX = 0;
    float centerY = 0;
    float radius = 0;  // half the box's diagonal: from the centre, progress 1 reaches every corner
};
RegionShape RegionShapeOf(const SpriteData& region, int pictureWidth);

// Whether every number of the record lies within the largest picture (0 to MAX_PNG_SIDE), so no
// arithmetic on it can overflow. A region list holding any other record is not used.
bool IsRegionRecordInRange(const SpriteData& region);

// The records that become elements: in range, a box of at least two pixels whose seed offset is
// inside it.
bool IsElementRecord(const SpriteData& region);

}  // namespace game
