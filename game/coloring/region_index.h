// The region-index image: for every pixel of a picture, the region a tap on it fills.
//
// Region k is written as the colour (k mod 256 / 256, 1, k div 256 / 256, 1) — green marks the pixel
// as claimed — and read back as the integer part of red * 256 + blue * 65536. In memory the image
// keeps one 16-bit cell per pixel (claimed bit + region number); the texture the "Mask" shader reads
// carries the same two bytes as they lie in memory (see RegionIndexTextureBytes).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace game {

tt::Color EncodeRegionIndex(int region);
int DecodeRegionIndex(const tt::Color& color);

struct RegionIndexImage {
    static constexpr std::uint16_t CLAIMED = 0x8000;
    static constexpr std::uint16_t UNCLAIMED = 0;

    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> cells;  // bottom row first; UNCLAIMED or CLAIMED | region

    static std::uint16_t Cell(int region) { return static_cast<std::uint16_t>(CLAIMED | region); }
    static bool IsClaimed(std::uint16_t cell) { return (cell & CLAIMED) != 0; }

    // The region at (x, y), or nothing for an unclaimed or outside pixel.
    std::optional<int> RegionAt(int x, int y) const;
};

// RG8 texels, bottom row first: red = region mod 256, green = 128 + region div 256 when claimed,
// else 0 (the cells' own little-endian bytes). The shader decodes red + 256 * (green - 128).
std::vector<std::uint8_t> RegionIndexTextureBytes(const RegionIndexImage& image);
// A texture holding those texels (point filtered, clamped): half the size of an RGBA one, and made
// by one copy of the cells.
std::shared_ptr<tt::Texture2D> CreateRegionIndexTexture(const RegionIndexImage& image);
// The region at texel (x, y) of such a texture, read from the pixels it keeps on the CPU; nothing for
// an unclaimed or outside texel, or once its pixels are released.
std::optional<int> RegionAtTexel(const tt::Texture2D& texture, int x, int y);

}  // namespace game
