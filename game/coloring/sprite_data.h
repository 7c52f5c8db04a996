// Region records of a coloring picture, as the level's region list file stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Int2&) const = default;
};

// One closed area of the line art. Positions count from the bottom-left pixel.
struct SpriteData {
    Int2 startPos;    // lowest x and lowest y over the region's pixels
    Int2 centerPos;   // the seed: a transparent pixel inside the region
    Int2 sizeSprite;  // highest minus lowest x and y (one less than the box's sides)
    std::int32_t indexElement = 0;
    bool operator==(const SpriteData&) const = default;
};

struct SpriteDataJson {
    std::vector<SpriteData> data;
};

// The region parameter image has room for this many regions.
inline constexpr std::size_t MAX_REGION_COUNT = 32768;

// Reads {"data": [...]} with keys matched regardless of letter case; unknown keys are ignored.
// Text that is not JSON or has no "data" array gives nothing and fills `error`.
std::optional<SpriteDataJson> ParseSpriteDataJson(std::string_view text, std::string* error = nullptr);
std::string WriteSpriteDataJson(const SpriteDataJson& list);

}  // namespace game
