// Load-time extraction of the region-index image from a level's line art, finished picture and
// region list. Two passes, each waited for on the calling thread:
//
// FillRuntimeJob — record k (k < MAX_REGION_COUNT) is fillable when its size is at least 1 x 1, its
// seed offset (C.y - S.y) * Z.x + (C.x - S.x) is below Z.x * Z.y, and its seed lies inside its box
// [S, S + Z] (clipped to the picture). From the seed the fill spreads over pixels of alpha 0 inside
// the box; each reached pixel whose finished colour is not pure black is claimed by k, unless a
// lower-numbered record claimed it already. Line pixels (alpha above 0) are never claimed here.
//
// FillStrokeJob — every pixel still unclaimed takes the region of the nearest claimed pixel straight
// to its right, left, above or below (that order breaks ties); distances are measured on the
// claims of the first pass only, so completed pixels never spread further. (Pictures are at most
// 16384 pixels a side, as the PNG reader allows; larger ones are left uncompleted.)
#pragma once

#include <vector>

#include "game/coloring/region_index.h"
#include "game/coloring/rgba_picture.h"
#include "game/coloring/sprite_data.h"

namespace game {

struct FillRuntimeJob {
    PictureView Colors;      // line art
    PictureView FinalColor;  // finished picture, same size
    const std::vector<SpriteData>* spriteDataBaked = nullptr;
    RegionIndexImage* colorGenerate = nullptr;  // output: sized and cleared by Execute

    void Execute();
};

struct FillStrokeJob {
    RegionIndexImage* colorGen = nullptr;  // completed in place

    void Execute();
};

// Both passes. The two pictures must have the same size.
RegionIndexImage ExtractRegionIndex(const PictureView& lineArt, const PictureView& finished,
                                    const std::vector<SpriteData>& regions);

}  // namespace game
