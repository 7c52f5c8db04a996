/*
 * Makes sprites from images and prepares the pixels of puzzle pieces. A piece's picture is
 * measured with OpaqueBounds and cut with CropImage, then a copy of the cut goes through
 * GhostImage, and both become sprites. The pixel code relies on four bytes per pixel with alpha
 * last and rows that follow each other without padding.
 */
#include "game/minigames/minigame_art.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/storage/png_codec.h"
#include "engine/storage/storage_paths.h"

namespace game {

std::string MiniGamePicturePath(const std::string& picture) {
    return "MiniGames/Pictures/" + picture;
}

std::shared_ptr<tt::Sprite> SpriteFromImage(tt::Image image) {
    // The size is read first because the image is moved into the texture below.
    const int width = image.width;
    const int height = image.height;
    auto texture = tt::Texture2D::FromImage(std::move(image));
    return tt::Sprite::Create(texture, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
}

std::shared_ptr<tt::Sprite> LoadContentSprite(const std::string& path) {
    // This reason stands when JoinUnder yields no file; LoadPng gets the string to report its own.
    std::string error = "not under the content root";
    if (const auto file = tt::JoinUnder(tt::ContentFolder(), path)) {
        if (auto image = tt::LoadPng(*file, &error)) return SpriteFromImage(std::move(*image));
    }
    tt::log::Warn("Sprite \"{}\" could not be loaded: {}", path, error);
    return nullptr;
}

std::shared_ptr<tt::Sprite> LoadResourceSprite(const std::string& path) {
    auto image = tt::Resources::Load<tt::Image>(path);
    return image ? SpriteFromImage(std::move(*image)) : nullptr;
}

std::optional<tt::RectInt> OpaqueBounds(const tt::Image& image) {
    // The limits start inside out, so the first visible pixel sets all four, and a maxX still at
    // -1 means there was none.
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Even the faintest alpha counts as visible, so soft edges stay within the bounds.
            if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return std::nullopt;
    // Both ends are inclusive, hence the + 1: columns 10 to 14 are 5 wide.
    return tt::RectInt{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

tt::Image CropImage(const tt::Image& image, const tt::RectInt& bounds) {
    tt::Image cropped{bounds.width, bounds.height, {}};
    cropped.rgba.resize(static_cast<size_t>(bounds.width) * bounds.height * 4);
    const size_t row = static_cast<size_t>(bounds.width) * 4;
    for (int y = 0; y < bounds.height; ++y) {
        // The bounds must lie inside the image, as the offsets are used unchecked. In an image 100
        // wide, bounds at x 10, y 5 start at byte (5 * 100 + 10) * 4 = 2040.
        const auto from =
            image.rgba.begin() +
            static_cast<long>(((static_cast<size_t>(bounds.y + y) * image.width) + bounds.x) * 4);
        std::copy_n(from, row, cropped.rgba.begin() + static_cast<long>(row * y));
    }
    return cropped;
}

}  // namespace game

namespace game {

tt::Image GhostImage(tt::Image image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const float luminance = 0.3f * image.rgba[i] + 0.59f * image.rgba[i + 1] + 0.11f * image.rgba[i + 2];
        // The weights add up to 1, so luminance spans 0 to 255 and grey 195 to 254, which fits a
        // byte. Alpha is left alone, so the ghost keeps the outline of its piece.
        const auto grey = static_cast<std::uint8_t>(195.0f + luminance * 0.235f);
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = grey;
    }
    return image;
}

}  // namespace game
