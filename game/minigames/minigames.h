// The two mini-games of the main menu, built into the roots the menu gives them.
#pragma once

#include "engine/core/scene.h"

namespace game {

// Builds the mini-games' sound player and the picture-graft puzzle under `graftRoot` and the
// word-picture quiz under `quizRoot` (full-page rects on a canvas; the menu shows and hides them).
void BuildMiniGames(tt::Scene& scene, tt::Transform& graftRoot, tt::Transform& quizRoot);

}  // namespace game
