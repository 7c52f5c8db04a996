// Menu icons and pictures of the coloring screens, read from the content folder once and kept.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/category_types.h"

namespace game {

// sprites/ui/<name>.png; null (logged) when missing.
std::shared_ptr<tt::Sprite> UiIcon(const std::string& name);

// The line art of a picture, shrunk to at most `side` pixels for the list; null when missing.
std::shared_ptr<tt::Sprite> LineArtThumbnail(CategoryTypes category, int level, int side);

}  // namespace game
