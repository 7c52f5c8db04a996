/*
 * Builds a white disc that fills a square texture and hands out one shared copy, built on the
 * first call.
 */
#include "engine/ui/rounded_corner_texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tt {
namespace {

constexpr int SIDE = 64;

std::shared_ptr<Texture2D> Build() {
    constexpr float radius = SIDE * 0.5f;
    std::vector<std::uint8_t> rgba(SIDE * SIDE * 4, 255);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Distances are taken from pixel centres, so the disc is symmetric: x = 0 gives -31.5
            // and x = 63 gives 31.5. Only alpha is written; the colour stays white up to the edge.
            const float dx = x + 0.5f - radius;
            const float dy = y + 0.5f - radius;
            // One pixel of soft edge keeps the outline smooth at any scale.
            const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            rgba[(y * SIDE + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return Texture2D::FromRGBA8(SIDE, SIDE, rgba);
}

}  // namespace

const std::shared_ptr<Texture2D>& RoundedCornerTexture() {
    static const std::shared_ptr<Texture2D> texture = Build();
    return texture;
}

}  // namespace tt
