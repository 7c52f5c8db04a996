// Until the main menu's mini-game tabs are in the game, a run can open a mini-game page on its own
// (--minigame graft|quiz) and let a bot play it (--autoplay graft:N | quiz:N).
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace CLI {
class App;
}

namespace game {

struct MiniGameLaunch {
    std::string page;      // "graft" or "quiz"; empty: the game's own scenes
    std::string autoplay;  // "graft:N" or "quiz:N"
};

void AddMiniGameOptions(CLI::App& cli, MiniGameLaunch& launch);
// Loads the mini-game scene when one was asked for (true), else does nothing (false).
bool SetUpMiniGameScene(tt::Engine& engine, const MiniGameLaunch& launch);

}  // namespace game
