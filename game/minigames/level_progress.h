// Progress of a mini-game: which authored level is next and how many levels were won in total.
// Each game keeps it as plain-record JSON ({"level": 0, "levelall": 0}) under its own preference key.
#pragma once

#include <string_view>

namespace game {

struct LevelProgress {
    int level = 0;     // index of the current level in the authored list
    int levelall = 0;  // levels won in total; the title shows levelall + 1
};

// The puzzle's progress stays where players have it ("data"); the quiz has its own key, so neither
// reads the other's level as its own.
inline constexpr std::string_view GRAFT_PROGRESS_KEY = "data";
inline constexpr std::string_view QUIZ_PROGRESS_KEY = "data_english";

// Reads the record under `key`. A missing key gives a fresh record; unreadable JSON is logged and
// gives a fresh one; a level outside the list (the list got shorter) is clamped into it.
LevelProgress LoadProgress(std::string_view key, int levelCount);
// Writes the record under `key` and flushes the store.
void SaveProgress(std::string_view key, const LevelProgress& progress);
// The next level: both counters go up, the level wraps to 0 after the last one.
void AdvanceProgress(LevelProgress& progress, int levelCount);

}  // namespace game
