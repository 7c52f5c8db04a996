/*
 * Turns an area's world size into texture sides: a 1920-pixel-high screen gives scale 10, so 20
 * units become 200 pixels, rounded up to 256.
 */
#include "game/drawing/area_texture_size.h"

#include <algorithm>

namespace game {

int NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

glm::ivec2 AreaTextureSize(glm::vec2 worldSize, int screenHeightPixels) {
    const float scale = static_cast<float>(screenHeightPixels) / 192.0f;
    auto side = [&](float world) {
        return std::clamp(NextPowerOfTwo(static_cast<int>(world * scale)), 64, 512);
    };
    return {side(worldSize.x), side(worldSize.y)};
}

}  // namespace game
