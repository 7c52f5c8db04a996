#pragma once
// The game's scenes: what the app shell builds at start-up.
#include <string>

#include "engine/core/engine.h"

namespace game {

// Registers the scenes and loads the first: the boot scene (which goes on to the game scene), or the
// engine demo for "demo", or coloring mode alone for "coloring".
void SetUpScenes(tt::Engine& engine, const std::string& firstScene);

}  // namespace game
