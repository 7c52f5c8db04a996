// Draws an authored picture as SVG: the finished picture (for icons) or its lines alone (the
// line art sprite of a gallery picture). World y points up; the SVG flips it.
#pragma once

#include "tools/content/check_points.h"
#include "tools/content/picture.h"

#include <string>

namespace tools {

struct Bounds {
    glm::vec2 low{0.0f}, high{0.0f};
    glm::vec2 Centre() const { return (low + high) * 0.5f; }
    glm::vec2 Size() const { return high - low; }
};

inline constexpr float LINE_WIDTH = 4.0f;  // world units: the game's 2-unit line radius
inline constexpr const char* LINE_COLOR = "#2B2B2B";
// Sorting order of a gallery picture's line-art sprite: over its areas and ordinary sprites.
inline constexpr int LINE_ART_SORTING_ORDER = 10;

// Bounds of every shape (widened by half a line); with sprites, of the sprites too.
Bounds PictureBounds(const Picture& picture, bool withSprites);

// The finished picture: areas in their own colour, lines, decoration sprites (inlined from
// `spriteDir`/<sprite>.svg), framed in a square of `pixels` x `pixels`. Throws on a missing sprite.
// With `checkPoints`, marks every check point and its 7-unit reach (for authors to look at).
std::string FinishedPictureSvg(const Picture& picture, const std::string& spriteDir, int pixels,
                               const std::vector<AreaCheckPoints>* checkPoints = nullptr);

// Only the lines, on a transparent background covering exactly `bounds`, `pixelsPerUnit` sharp;
// each line is hidden where an area of a higher layer covers it.
std::string LineArtSvg(const Picture& picture, const Bounds& bounds, float pixelsPerUnit);

}  // namespace tools
