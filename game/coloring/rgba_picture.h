// 8-bit RGBA pictures as the coloring code reads them: row 0 is the bottom row, so that pixel (x, y)
// of a level file and of the region records is at index y * width + x.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/storage/image.h"

namespace game {

// Reads pixels it does not own (a picture, a texture's pixels).
struct PictureView {
    int width = 0;
    int height = 0;
    const std::uint8_t* rgba = nullptr;  // width * height * 4 bytes, bottom row first

    std::size_t PixelCount() const { return static_cast<std::size_t>(width) * height; }
    const std::uint8_t* Row(int y) const { return rgba + static_cast<std::size_t>(y) * width * 4; }
    const std::uint8_t* Pixel(int x, int y) const { return Row(y) + static_cast<std::size_t>(x) * 4; }
    std::uint8_t Alpha(int x, int y) const { return Pixel(x, y)[3]; }
    bool IsBlack(int x, int y) const {
        const std::uint8_t* p = Pixel(x, y);
        return (p[0] | p[1] | p[2]) == 0;
    }
};

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, bottom row first

    std::size_t PixelCount() const { return static_cast<std::size_t>(width) * height; }
    PictureView View() const { return {width, height, rgba.data()}; }
    operator PictureView() const { return View(); }
};

// Takes a decoded file (rows top to bottom) and turns it bottom row first.
RgbaPicture PictureFromImage(tt::Image image);

}  // namespace game
