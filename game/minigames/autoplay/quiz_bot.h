// Plays the word-picture quiz: taps each letter of the word in order (one wrong letter first), takes
// the next word from the win panel, and ends the run after `levelsToWin` words.
#pragma once

#include "game/minigames/autoplay/minigame_bot.h"

namespace game {

class QuizBot : public MiniGameBot {
public:
    void Start() override { StartRoutine(Play()); }

private:
    tt::Routine Play();
    tt::Routine SpellWord(bool wrongTapFirst);
};

}  // namespace game
