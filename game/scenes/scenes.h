#pragma once
// The game's scenes: what the app shell builds at start-up.
#include "engine/core/engine.h"

namespace game {

// Builds the first scene. Until the game's own scenes exist this is the demo scene.
void SetUpScenes(tt::Engine& engine);

}  // namespace game
