#pragma once
// Sprites of drawing content, loaded from PNG files under the content root. A sprite is shared for
// as long as anything holds it and loaded afresh once the last holder lets go, so a level's icon and
// decorations leave memory with the level instead of piling up over an endless run.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/sprite.h"

namespace game {

class SpriteLibrary {
public:
    // World units per texture pixel when a template gives no size.
    static constexpr float PIXELS_PER_UNIT = 10.0f;

    // Null (and one log line per path) when the file is missing or not a PNG. Hold the result: the
    // library keeps no sprite alive by itself.
    std::shared_ptr<tt::Sprite> Get(const std::string& path);
    // True when the path names a readable PNG under the content root.
    static bool Exists(const std::string& path);

private:
    std::map<std::string, std::weak_ptr<tt::Sprite>> sprites_;
    std::set<std::string> unreadable_;
};

}  // namespace game
