// Regions grouped by their finished colour: the colour at the region's seed pixel, alpha ignored.
// A region joins the first group whose colour lies within 0.05 of its own (Euclidean distance over
// red, green and blue); otherwise it opens a new group.
#pragma once

#include <vector>

#include "engine/render/color.h"
#include "game/coloring/rgba_picture.h"
#include "game/coloring/sprite_data.h"

namespace game {

inline constexpr float COLOR_GROUP_DISTANCE = 0.05f;

struct ColorGroup {
    tt::Color colorKey;
    std::vector<int> elements;  // positions in the region list
};

// The finished picture's colour at (x, y) as opaque; transparent black outside the picture.
tt::Color FinishedColorAt(const PictureView& finished, Int2 position);

// Index of the first group within COLOR_GROUP_DISTANCE of `color`, or -1.
int FindColorGroup(const std::vector<tt::Color>& groupColors, const tt::Color& color);

std::vector<ColorGroup> GroupRegionColors(const PictureView& finished, const std::vector<SpriteData>& regions);

}  // namespace game
