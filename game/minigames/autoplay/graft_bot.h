// Plays the picture-graft puzzle: drags every piece from the tray to its slot (one wrong drop first),
// takes the next puzzle from the win panel, and ends the run after `levelsToWin` wins.
#pragma once

#include "game/minigames/autoplay/minigame_bot.h"

namespace game {

class GraftBot : public MiniGameBot {
public:
    void Start() override { StartRoutine(Play()); }

private:
    tt::Routine Play();
    tt::Routine SolvePuzzle(bool wrongDropFirst);
};

}  // namespace game
