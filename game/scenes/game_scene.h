#pragma once
// The game scene: the drawing world (camera, level root, pencil marks, praise effect, music) and
// the drawing HUD with the result card, driven by the drawing controller.
#include "engine/core/scene.h"

namespace game {

inline constexpr int GAME_SCENE = 1;

void BuildGameScene(tt::Scene& scene);

}  // namespace game
