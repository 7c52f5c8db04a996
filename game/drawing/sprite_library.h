#pragma once
// Sprites of drawing content, loaded from PNG files under the content root and kept for reuse.
#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace game {

class SpriteLibrary {
public:
    // World units per texture pixel when a template gives no size.
    static constexpr float PIXELS_PER_UNIT = 10.0f;

    // Null (and one log line per path) when the file is missing or not a PNG.
    std::shared_ptr<tt::Sprite> Get(const std::string& path);
    // True when the path names a readable PNG under the content root.
    static bool Exists(const std::string& path);

private:
    std::map<std::string, std::shared_ptr<tt::Sprite>> sprites_;
};

}  // namespace game
