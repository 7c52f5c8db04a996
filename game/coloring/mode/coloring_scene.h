// A scene with coloring mode alone, the picture list first: `--scene coloring`, and the scene the
// coloring bot plays (`--autoplay coloring:N`). In the game the mode sits behind the main menu's
// Coloring tab (coloring_in_game_scene.h).
#pragma once

#include "engine/core/scene.h"

namespace game {

inline constexpr int COLORING_SCENE = 3;  // after the boot, game and demo scenes

void BuildColoringScene(tt::Scene& scene);

}  // namespace game
