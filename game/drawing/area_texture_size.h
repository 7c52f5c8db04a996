#pragma once
// Pixel size of a colour area's render texture: about 10 pixels per world unit on a
// 1920-pixel-high screen, each side a power of two between 64 and 512.
#include <glm/vec2.hpp>

namespace game {

int NextPowerOfTwo(int value);
glm::ivec2 AreaTextureSize(glm::vec2 worldSize, int screenHeightPixels);

}  // namespace game
