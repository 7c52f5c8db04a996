// Rows of a picture as one bit per pixel, so that stretches of like pixels are found a 64-bit word
// at a time instead of a pixel at a time (the extraction's inner loops spend most of their time on
// the borders of such stretches).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace game {

inline constexpr int ROW_BITS_PER_WORD = 64;

inline int RowBitWords(int width) { return (width + ROW_BITS_PER_WORD - 1) / ROW_BITS_PER_WORD; }

// The first pixel at or after x whose bit is `set`, or width. Bits past the width must be clear.
inline int NextRowBit(const std::uint64_t* bits, int width, int x, bool set) {
    while (x < width) {
        const int w = x / ROW_BITS_PER_WORD;
        const std::uint64_t word = (set ? bits[w] : ~bits[w]) & (~std::uint64_t{0} << (x % ROW_BITS_PER_WORD));
        if (word != 0) return std::min(width, w * ROW_BITS_PER_WORD + std::countr_zero(word));
        x = (w + 1) * ROW_BITS_PER_WORD;
    }
    return width;
}

}  // namespace game
