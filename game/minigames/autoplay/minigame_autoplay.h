// --autoplay graft:N | quiz:N: a bot opens the mini-game's tab on the main menu and plays N levels
// through injected input, then ends the run (exit 0). The tabs must be shown: on a first launch
// the remote switch modetesting must not be 0.
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace CLI {
class App;
}

namespace game {

// Registers --autoplay unless the game's own autoplay already has it.
void AddMiniGameAutoplayOption(CLI::App& cli, std::string& mode);
// Starts the bot for "graft:N" or "quiz:N" (it lives across scene loads); other modes are not ours.
bool StartMiniGameAutoplay(tt::Engine& engine, const std::string& mode);
// The run's exit code: the app's, or MINIGAME_AUTOPLAY_FAILED when a bot gave up.
inline constexpr int MINIGAME_AUTOPLAY_FAILED = 4;
int MiniGameAutoplayExitCode(int appExitCode);

}  // namespace game
