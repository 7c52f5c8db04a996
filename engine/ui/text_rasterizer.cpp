/*
 * Turns a text request into a bitmap in two stages: the text is first laid out (font lookup, line
 * breaks, measured size), then each line is rendered by SDL_ttf and its alpha copied into place.
 * With best fit on, the layout is repeated at smaller sizes before anything is drawn, so only the
 * final layout is rendered. That layout's width and height become the bitmap size, which the
 * alignment and the row flip are computed from.
 */
#include "engine/ui/text_rasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/ui/text_layout.h"

namespace tt {
namespace {

int MeasureWidth(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    int width = 0;
    int height = 0;
    // SDL_ttf needs a terminated string and a string_view has no terminator, hence the copy.
    TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height);
    return width;
}

struct Layout {
    TTF_Font* font = nullptr;
    std::vector<std::string> lines;
    int width = 0;
    int height = 0;
};

Layout LayOut(const TextRequest& request, int pixelSize) {
    Layout layout;
    layout.font = FontLibrary::Get(request.weight, pixelSize);
    // The width stays 0 here, and RasterizeText stops on the null font.
    if (!layout.font) return layout;
    const auto measure = [font = layout.font](std::string_view s) { return MeasureWidth(font, s); };
    layout.lines = BreakLines(request.text, request.wrap ? request.boxWidth : 0, measure);
    for (const auto& line : layout.lines) layout.width = std::max(layout.width, measure(line));
    const int lineSkip = TTF_FontLineSkip(layout.font);
    // The last line takes the font's full height, not a line skip: 3 lines with a skip of 40 and a
    // height of 44 give 2 * 40 + 44 = 124.
    layout.height = lineSkip * static_cast<int>(layout.lines.size() - 1) + TTF_FontHeight(layout.font);
    return layout;
}

bool Fits(const Layout& layout, const TextRequest& request) {
    return (request.boxWidth <= 0 || layout.width <= request.boxWidth) &&
           (request.boxHeight <= 0 || layout.height <= request.boxHeight);
}

// Copies the coverage of one rendered line into the bitmap (flipping rows).
void Blit(SDL_Surface* surface, int left, int top, TextBitmap& bitmap) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // The surface runs top to bottom: in a bitmap 100 high, the top line's row 0 lands in row
        // 99.
        const int targetY = bitmap.height - 1 - (top + y);
        if (targetY < 0 || targetY >= bitmap.height) continue;
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const int targetX = left + x;
            if (targetX < 0 || targetX >= bitmap.width) continue;
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            std::uint8_t& alpha =
                bitmap.rgba[(static_cast<size_t>(targetY) * bitmap.width + targetX) * 4 + 3];
            // Neighbouring lines can overlap, so the stronger coverage wins and a transparent
            // pixel never erases a glyph already drawn.
            alpha = std::max(alpha, a);
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace

TextBitmap RasterizeText(const TextRequest& request) {
    TextBitmap bitmap;
    if (request.text.empty() || request.pixelSize <= 0) return bitmap;

    Layout layout = LayOut(request, request.pixelSize);
    int pixelSize = request.pixelSize;
    if (request.bestFit) {
        while (layout.font && !Fits(layout, request) && pixelSize > request.minPixelSize) {
            // Integer steps of 9/10, for example 32, 28, 25, 22, and never below the minimum. At
            // the minimum the loop ends even if the text still doesn't fit.
            pixelSize = std::max(request.minPixelSize, pixelSize * 9 / 10);
            layout = LayOut(request, pixelSize);
        }
    }
    if (!layout.font || layout.width <= 0) return bitmap;

    bitmap.width = layout.width;
    bitmap.height = layout.height;
    bitmap.pixelSize = pixelSize;
    bitmap.rgba.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 255);
    // Colour stays white everywhere and only alpha is cleared, because Blit writes nothing but
    // alpha.
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4) bitmap.rgba[i] = 0;

    const int lineSkip = TTF_FontLineSkip(layout.font);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        // A blank line draws nothing but keeps its space, as the top of each line comes from its
        // index.
        if (line.empty()) continue;
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(layout.font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) continue;
        int left = 0;
        if (request.alignH == TextAlignH::Center) left = (bitmap.width - surface->w) / 2;
        if (request.alignH == TextAlignH::Right) left = bitmap.width - surface->w;
        Blit(surface, left, static_cast<int>(i) * lineSkip, bitmap);
        SDL_FreeSurface(surface);
    }
    return bitmap;
}

}  // namespace tt
