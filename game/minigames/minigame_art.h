// Pictures of the mini-games: content PNGs as UI sprites, and pieces cut to what they show.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/storage/image.h"

namespace game {

// A picture of the mini-games for Resources::Load: "MiniGames/Pictures/<picture>".
std::string MiniGamePicturePath(const std::string& picture);

// A PNG under the content root as a sprite; null (and one log line) when it cannot be read.
std::shared_ptr<tt::Sprite> LoadContentSprite(const std::string& path);
// A picture of the resource folder ("MiniGames/Pictures/cat") as a sprite; null when missing.
std::shared_ptr<tt::Sprite> LoadResourceSprite(const std::string& path);
std::shared_ptr<tt::Sprite> SpriteFromImage(tt::Image image);

// The smallest rect (pixels, x right, y DOWN from the top row) holding every pixel with some alpha;
// nothing for a fully clear image.
std::optional<tt::RectInt> OpaqueBounds(const tt::Image& image);
tt::Image CropImage(const tt::Image& image, const tt::RectInt& bounds);
// A pale grey ghost of the picture (outlines mid grey, fills near white, alpha kept): what a slot
// shows of the piece that belongs there.
tt::Image GhostImage(tt::Image image);

}  // namespace game
