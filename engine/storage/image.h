// An 8-bit RGBA picture in memory, rows top to bottom, no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace tt {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, straight (not premultiplied) alpha
};

}  // namespace tt
