#pragma once
// Renders a UTF-8 string into a white RGBA bitmap whose alpha is the glyph
// coverage; the UI tints it with the label's colour when drawing, so a colour
// change never re-renders. Bitmap rows run bottom to top, like textures.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/font_library.h"

namespace tt {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextRequest {
    std::string text;
    FontWeight weight = FontWeight::Bold;
    int pixelSize = 32;
    TextAlignH alignH = TextAlignH::Center;  // alignment of lines inside the bitmap
    int boxWidth = 0;                        // pixels; 0 = unbounded
    int boxHeight = 0;                       // pixels; 0 = unbounded (best fit only)
    bool wrap = true;                        // break lines to fit boxWidth
    bool bestFit = false;                    // shrink the size until the text fits the box
    int minPixelSize = 8;
};

struct TextBitmap {
    int width = 0;
    int height = 0;
    int pixelSize = 0;  // size actually used (smaller than asked after a best fit)
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
};

// An empty bitmap for empty text or a missing font.
TextBitmap RasterizeText(const TextRequest& request);

}  // namespace tt
