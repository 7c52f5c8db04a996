#pragma once
// Finds what would break a level template in play: splines that cannot be sampled, areas
// without check points or with points outside them, sprites that are not there.
#include <functional>
#include <string>
#include <vector>

#include "game/drawing/level_template.h"
#include "game/drawing/pen_skin.h"

namespace game {

// Whether a content path names a file (tests substitute their own).
using ContentExists = std::function<bool(const std::string& path)>;

// One line per problem, naming the spline or sprite; empty when the template is sound.
std::vector<std::string> CheckLevelTemplate(const LevelTemplate& level, const ContentExists& exists);
std::vector<std::string> CheckPenSkin(const PenSkinData& pen, const ContentExists& exists);

}  // namespace game
