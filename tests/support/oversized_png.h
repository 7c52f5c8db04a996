// A PNG of a few dozen bytes whose header claims `width` x `height` pixels (the pixel data is that
// of a 4 x 4 picture): the shape of a decompression bomb, for tests of the size limits.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <vector>

#include "engine/storage/png_codec.h"

namespace tt_test {

inline std::vector<std::uint8_t> PngClaimingSize(std::uint32_t width, std::uint32_t height) {
    auto bytes = *tt::EncodePng(tt::Image{4, 4, std::vector<std::uint8_t>(64, 200)});
    auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    // The header chunk follows the signature: length, "IHDR", width, height, ..., CRC over type and data.
    put32(16, width);
    put32(20, height);
    put32(29, static_cast<std::uint32_t>(crc32(0, bytes.data() + 12, 17)));
    return bytes;
}

}  // namespace tt_test
