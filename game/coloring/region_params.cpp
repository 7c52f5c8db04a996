/*
 * Places each element in the parameter image, derives the circle its fill grows in, and decides
 * which region records can be used.
 */
#include "game/coloring/region_params.h"

#include <cmath>

#include "engine/storage/png_codec.h"

namespace game {

glm::ivec2 RegionDataPixel(int element) { return {element % REGION_PARAMS_SIDE, element / REGION_PARAMS_SIDE}; }

// The offset is 128 full rows, so the colour pixel sits 128 rows above the data pixel: element 300
// has (44, 1) and (44, 129).
glm::ivec2 RegionColorPixel(int element) { return RegionDataPixel(element + REGION_COLOR_OFFSET); }

// Start (10, 20) and size (6, 8) in a picture 100 wide give centre (0.13, 0.24) and radius 5 / 100
// = 0.05.
RegionShape RegionShapeOf(const SpriteData& region, int pictureWidth) {
    const float w = static_cast<float>(pictureWidth);
    const float halfX = region.sizeSprite.x * 0.5f, halfY = region.sizeSprite.y * 0.5f;
    return {(halfX + region.startPos.x) / w, (halfY + region.startPos.y) / w, std::sqrt(halfX * halfX + halfY * halfY) / w};
}

// The sums come last: && reaches them only once both terms are known to be small, so they cannot
// overflow.
bool IsRegionRecordInRange(const SpriteData& region) {
    auto inPicture = [](std::int32_t v) {
        return v >= 0 && v <= static_cast<std::int32_t>(tt::MAX_PNG_SIDE);
    };
    return inPicture(region.startPos.x) && inPicture(region.startPos.y) && inPicture(region.centerPos.x) &&
           inPicture(region.centerPos.y) && inPicture(region.sizeSprite.x) &&
           inPicture(region.sizeSprite.y) && inPicture(region.startPos.x + region.sizeSprite.x) &&
           inPicture(region.startPos.y + region.sizeSprite.y);
}

bool IsElementRecord(const SpriteData& region) {
    if (!IsRegionRecordInRange(region)) return false;
    const long long area = static_cast<long long>(region.sizeSprite.x) * region.sizeSprite.y;
    if (area < 2) return false;
    // The seed's index when the box is counted row by row: 1 right and 2 up in a 4 x 3 box is 2 *
    // 4 + 1 = 9, below 12.
    const long long offset = static_cast<long long>(region.centerPos.y - region.startPos.y) * region.sizeSprite.x +
                             (region.centerPos.x - region.startPos.x);
    return offset < area;
}

}  // namespace game
