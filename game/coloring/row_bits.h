// Rows of a picture as one bit per pixel, so that stretches of like pixels are found a 64-bit word
// at a time instead of a pixel at a time (the extraction's inner loops spend most of their time on
// the borders of such stretches).
#pragma once

#include <bit>
#include <cstdint>

namespace game {

inline constexpr int ROW_BITS_PER_WORD = 64;

inline int RowBitWords(int width) { return (width + ROW_BITS_PER_WORD - 1) / ROW_BITS_PER_WORD; }

// Calls run(begin, end) for every stretch [begin, end) of set bits, left to right. Bits past the
// width must be clear. Each word is read once and each stretch's two ends are found from the word's
// edges (the bits that differ from the bit before them), so a stretch costs a few instructions
// however the stretches fall across words.
template <typename Run>
void ForEachRowRun(const std::uint64_t* bits, int width, Run&& run) {
    const int words = RowBitWords(width);
    std::uint64_t before = 0;  // the last bit of the word before, in bit 0
    int begin = -1;
    for (int w = 0; w < words; ++w) {
        const std::uint64_t word = bits[w];
        for (std::uint64_t edges = word ^ (word << 1 | before); edges != 0; edges &= edges - 1) {
            const int x = w * ROW_BITS_PER_WORD + std::countr_zero(edges);
            if (begin < 0) {
                begin = x;
            } else {
                run(begin, x);
                begin = -1;
            }
        }
        before = word >> (ROW_BITS_PER_WORD - 1);
    }
    if (begin >= 0) run(begin, width);
}

}  // namespace game
