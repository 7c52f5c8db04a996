// Builds the word-picture quiz's pages under `root` (a full-page rect on a canvas): the menu page
// (Lean_English on `root`) and the play page (GamePlay_English).
#pragma once

#include "engine/core/scene.h"
#include "game/minigames/quiz/game_play_english.h"
#include "game/minigames/quiz/lean_english.h"

namespace game {

Lean_English& BuildLearnEnglish(tt::Scene& scene, tt::Transform& root);

}  // namespace game
