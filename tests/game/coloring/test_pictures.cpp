/*
 * Builds in-memory RGBA pictures, either from character grids or from a seeded random arrangement
 * of lines and circles. The two grid builders share one loop that hands characters to a paint
 * function, which picks the colour table. Generated pictures come in pairs of equal size: a pixel
 * is measured against the shapes once, and that pass yields both its line-art alpha and its
 * finished colour. Buffers hold four bytes per pixel, red first and alpha last.
 */
#include "tests/game/coloring/test_pictures.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace coloring_test {
namespace {

// The first row sets the width, and row[x] is not bounds-checked, so no row may be shorter than
// the first; longer rows are cut. An empty list gives a 0 by 0 picture.
game::RgbaPicture PictureFromRows(const std::vector<std::string>& rows, void (*paint)(char, std::uint8_t*)) {
    game::RgbaPicture picture;
    picture.height = static_cast<int>(rows.size());
    picture.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    picture.rgba.assign(picture.PixelCount() * 4, 0);
    for (int y = 0; y < picture.height; ++y) {
        // Grids are written top row first but stored bottom row first: with three rows, buffer row
        // 0 comes from rows[2].
        const std::string& row = rows[picture.height - 1 - y];
        for (int x = 0; x < picture.width; ++x) {
            paint(row[x], picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + x) * 4);
        }
    }
    return picture;
}

void Set(std::uint8_t* p, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

void PaintLineArt(char c, std::uint8_t* p) {
    switch (c) {
        case '#': Set(p, 0, 0, 0, 255); break;
        case '+': Set(p, 0, 0, 0, 153); break;
        case '-': Set(p, 0, 0, 0, 77); break;
        case 'g': Set(p, 120, 120, 120, 153); break;
        // Alpha 0 like the default, but with white colour bytes, so code that reads colour without
        // checking alpha sees a different pixel.
        case 'w': Set(p, 255, 255, 255, 0); break;
        default: Set(p, 0, 0, 0, 0); break;
    }
}

void PaintFinished(char c, std::uint8_t* p) {
    switch (c) {
        case 'r': Set(p, 255, 0, 0, 255); break;
        case 'o': Set(p, 250, 5, 0, 255); break;
        case 'g': Set(p, 0, 200, 0, 255); break;
        case 'b': Set(p, 0, 0, 255, 255); break;
        case 'y': Set(p, 255, 230, 0, 255); break;
        case 'k': Set(p, 0, 0, 0, 255); break;
        case 'w': Set(p, 255, 255, 255, 255); break;
        default: Set(p, 128, 128, 128, 255); break;
    }
}

}  // namespace

game::RgbaPicture LineArtFromRows(const std::vector<std::string>& rows) { return PictureFromRows(rows, PaintLineArt); }
game::RgbaPicture FinishedFromRows(const std::vector<std::string>& rows) { return PictureFromRows(rows, PaintFinished); }

game::RgbaPicture FilledPicture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    game::RgbaPicture picture{width, height, {}};
    picture.rgba.resize(picture.PixelCount() * 4);
    for (std::size_t i = 0; i < picture.PixelCount(); ++i) Set(picture.rgba.data() + i * 4, r, g, b, 255);
    return picture;
}

GeneratedPicture GenerateLineArt(const LineArtRecipe& recipe) {
    struct Line {
        float nx, ny, d;  // points p with nx * p.x + ny * p.y == d
        bool grey;
    };
    struct Circle {
        float cx, cy, radius;
    };
    // Shapes depend on the seed and on the order of draws, three per line and then three per
    // circle. An extra draw changes the shapes after it.
    std::mt19937 random(recipe.seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float w = static_cast<float>(recipe.width), h = static_cast<float>(recipe.height);
    std::vector<Line> lines;
    for (int i = 0; i < recipe.lineCount; ++i) {
        const float angle = unit(random) * 3.14159265f;
        const float nx = std::cos(angle), ny = std::sin(angle);
        const float px = unit(random) * w, py = unit(random) * h;
        lines.push_back({nx, ny, nx * px + ny * py, recipe.greyLines && i % 3 == 0});
    }
    std::vector<Circle> circles;
    for (int i = 0; i < recipe.circleCount; ++i) {
        // The radius is 5% to 25% of the shorter side, so 6.4 to 32 pixels at 128. Braces fix the
        // evaluation order of the three draws.
        circles.push_back({unit(random) * w, unit(random) * h, (0.05f + unit(random) * 0.2f) * std::min(w, h)});
    }

    GeneratedPicture out{{recipe.width, recipe.height, {}}, {recipe.width, recipe.height, {}}};
    out.lineArt.rgba.assign(out.lineArt.PixelCount() * 4, 0);
    out.finished.rgba.assign(out.finished.PixelCount() * 4, 0);
    const float half = recipe.lineWidth * 0.5f;
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            float coverage = 0.0f;
            bool grey = false;
            std::uint32_t cell = 2166136261u;
            auto add = [&](float signedDistance, bool greyShape) {
                // Full inside the line, fading over one pixel at its edge: at width 2, distance
                // 0.5 gives 1, distance 1 gives 0.5 and distance 1.5 gives 0.
                const float c = std::clamp(half + 0.5f - std::abs(signedDistance), 0.0f, 1.0f);
                if (c > coverage) {
                    coverage = c;
                    grey = greyShape;
                }
                // Folds in one bit per shape for the side the pixel lies on, so pixels on the same
                // side of all shapes share a value. Shapes must be added in the same order for
                // each pixel.
                cell = (cell ^ (signedDistance > 0 ? 1u : 0u)) * 16777619u;
            };
            for (const Line& line : lines) add(line.nx * px + line.ny * py - line.d, line.grey);
            for (const Circle& circle : circles) add(std::hypot(px - circle.cx, py - circle.cy) - circle.radius, false);

            std::uint8_t* l = out.lineArt.rgba.data() + (static_cast<std::size_t>(y) * recipe.width + x) * 4;
            const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
            // A grey line is grey only at its soft edge; fully covered pixels stay black.
            const std::uint8_t shade = grey && alpha < 255 ? 110 : 0;
            Set(l, shade, shade, shade, alpha);

            std::uint8_t* f = out.finished.rgba.data() + (static_cast<std::size_t>(y) * recipe.width + x) * 4;
            std::uint32_t mixed = cell * 2654435761u;
            mixed ^= mixed >> 15;
            // A share of 0.1 makes remainders 0 to 99 of 1000 black, about one cell in ten.
            if ((mixed % 1000) < static_cast<std::uint32_t>(recipe.blackShare * 1000.0f)) {
                Set(f, 0, 0, 0, 255);
            } else {
                // Channels run from 40 to 239, so a coloured cell can't be mistaken for a black
                // one.
                Set(f, 40 + (mixed >> 8) % 200, 40 + (mixed >> 16) % 200, 40 + (mixed >> 24) % 200, 255);
            }
        }
    }
    return out;
}

}  // namespace coloring_test
