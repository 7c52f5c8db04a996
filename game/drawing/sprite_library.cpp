/*
 * Get tries the path's weak entry first, then the set of failed paths, and only then decodes the
 * PNG into a texture and sprite. A success replaces the weak entry; a failure is remembered as
 * long as this library lives, so that path is not read again.
 */
#include "game/drawing/sprite_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"

namespace game {

// Tests for a regular file without decoding it, so Get may still return null for the same path.
bool SpriteLibrary::Exists(const std::string& path) {
    const auto file = tt::JoinUnder(tt::ContentFolder(), path);
    return file && std::filesystem::is_regular_file(*file);
}

std::shared_ptr<tt::Sprite> SpriteLibrary::Get(const std::string& path) {
    if (const auto found = sprites_.find(path); found != sprites_.end()) {
        if (auto held = found->second.lock()) return held;
    }
    if (unreadable_.contains(path)) return nullptr;
    std::shared_ptr<tt::Sprite> sprite;
    // Stays the logged reason when JoinUnder yields no file, because LoadPng never runs then.
    std::string error = "not under the content root";
    if (const auto file = tt::JoinUnder(tt::ContentFolder(), path)) {
        if (auto image = tt::LoadPng(*file, &error)) {
            // Images are stored top row first; textures want the bottom row first.
            std::vector<std::uint8_t> flipped(image->rgba.size());
            const size_t row = static_cast<size_t>(image->width) * 4;
            for (int y = 0; y < image->height; ++y) {
                // With height 3, y = 0 copies source row 2 and y = 2 copies row 0.
                std::copy_n(image->rgba.begin() + static_cast<long>(row * (image->height - 1 - y)), row,
                            flipped.begin() + static_cast<long>(row * y));
            }
            auto texture = tt::Texture2D::FromRGBA8(image->width, image->height, flipped);
            sprite = tt::Sprite::Create(texture, {}, {0.5f, 0.5f}, PIXELS_PER_UNIT);
        }
    }
    if (!sprite) {
        tt::log::Warn("Sprite \"{}\" could not be loaded: {}", path, error);
        unreadable_.insert(path);
        return nullptr;
    }
    sprites_[path] = sprite;
    return sprite;
}

}  // namespace game
