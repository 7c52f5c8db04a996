/*
 * Turns PNG files from the content folder into sprites for the coloring menus. Icons are kept in a
 * cache by name, while line art is shrunk on the CPU before it becomes a texture and is decoded
 * again on each call.
 */
#include "game/coloring/menus/ui_sprites.h"

#include <map>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"
#include "game/coloring/level_files.h"

namespace game {
namespace {

std::shared_ptr<tt::Sprite> SpriteOf(const tt::Image& image) {
    auto texture = tt::Texture2D::FromImage(image, tt::FilterMode::Bilinear, tt::WrapMode::Clamp);
    texture->Apply();
    texture->ReleasePixelsAfterUpload();
    return tt::Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}, 1.0f);
}

// Averages whole blocks of pixels (alpha-weighted, so thin black lines stay dark and smooth).
tt::Image Shrink(const tt::Image& image, int factor) {
    if (factor <= 1) return image;
    // Integer division drops pixels that do not fill a whole block: at factor 3, a 1000 pixel row
    // gives 333 and its last pixel is not read.
    tt::Image out{image.width / factor, image.height / factor, {}};
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const std::uint8_t* row =
                    image.rgba.data() + ((y * factor + dy) * image.width + x * factor) * 4;
                for (int dx = 0; dx < factor; ++dx) {
                    const float a = row[dx * 4 + 3];
                    // Transparent pixels add nothing to the colour. At factor 2, one opaque black
                    // pixel among three clear white ones gives black with alpha 255 / 4 = 63, not
                    // a grey.
                    for (int c = 0; c < 3; ++c) sum[c] += row[dx * 4 + c] * a;
                    sum[3] += a;
                }
            }
            std::uint8_t* px = out.rgba.data() + (static_cast<std::size_t>(y) * out.width + x) * 4;
            // A block with no alpha at all becomes transparent black, which avoids dividing by
            // zero.
            for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(sum[3] > 0 ? sum[c] / sum[3] : 0);
            px[3] = static_cast<std::uint8_t>(sum[3] / (factor * factor));
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<tt::Sprite> UiIcon(const std::string& name) {
    static std::map<std::string, std::shared_ptr<tt::Sprite>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string error;
    auto image = tt::LoadPng(tt::ContentFolder() / "sprites" / "ui" / (name + ".png"), &error);
    if (!image) tt::log::Warn("coloring menus: icon {}: {}", name, error);
    // A failed load is stored as null too, so a missing icon is read and logged once, not on each
    // request.
    return cache[name] = image ? SpriteOf(*image) : nullptr;
}

std::shared_ptr<tt::Sprite> LineArtThumbnail(CategoryTypes category, int level, int side) {
    const std::string path =
        LevelFilePath(tt::ContentFolder().string(), category, level, LevelFile::StrokeTexture);
    std::string error;
    auto image = tt::LoadPng(path, &error);
    if (!image || image->width <= 0) {
        tt::log::Warn("coloring menus: {}", error);
        return nullptr;
    }
    // The factor comes from the width alone: 1024 pixels with `side` 256 gives 4. An image
    // narrower than `side` gives 0, raised to 1, and keeps its size. `side` is a divisor and must
    // not be 0.
    return SpriteOf(Shrink(*image, std::max(1, image->width / side)));
}

}  // namespace game
