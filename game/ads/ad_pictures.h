// The game's own pictures that the ad-break curtain and the house ads show (the drawing icons from the
// content folder), loaded once.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"

namespace game {

// Every icon of content "drawing/icons", sorted by name; empty (logged) when the folder is missing.
const std::vector<std::shared_ptr<tt::Sprite>>& AdPictures();

}  // namespace game
