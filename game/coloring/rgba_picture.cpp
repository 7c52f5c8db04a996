/*
 * Takes over a decoded image's pixel buffer and reverses its row order in place.
 */
#include "game/coloring/rgba_picture.h"

#include <algorithm>

namespace game {

RgbaPicture PictureFromImage(tt::Image image) {
    RgbaPicture picture{image.width, image.height, std::move(image.rgba)};
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    // Swaps rows from both ends inward; the middle row of an odd height stays put, and an empty
    // picture skips the loop.
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(picture.rgba.begin() + top * rowBytes, picture.rgba.begin() + (top + 1) * rowBytes,
                         picture.rgba.begin() + bottom * rowBytes);
    }
    return picture;
}

}  // namespace game
