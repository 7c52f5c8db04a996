// The play record of the open coloring picture: its saved record (shared with the saved progress),
// the undo and redo stacks, counters, the chosen colour and the play timer. Not saved.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/texture.h"
#include "game/coloring/flow/saved_progress.h"

namespace game {

struct StateColorChange {
    std::int32_t elementIndex = 0;
    tt::Color from{1.0f};
    tt::Color to{1.0f};
    bool fromUnfilled = false;  // the element had no fill before: undoing the change removes it
};

struct GameData {
    LevelSavedData* levelSavedData = nullptr;
    std::vector<StateColorChange> history;      // undo stack, top at the back
    std::vector<StateColorChange> tempHistory;  // redo stack, top at the back
    std::shared_ptr<tt::Texture2D> thumbnail;
    std::int32_t stepCount = 0;
    std::int32_t changeColorCount = 0;
    tt::Color choosingColor{1.0f};
    bool isFirstStartLevel = true;
    std::int64_t startLevelTick = 0;  // 100-nanosecond ticks

    void StarNewLevel();
    // Whole seconds since StarNewLevel.
    float GetDuraionFromStart() const;
    CategoryTypes Category() const {
        return levelSavedData ? levelSavedData->category : CategoryTypes::Vehicle;
    }
    int CurrentLevel() const { return levelSavedData ? levelSavedData->level : 0; }
};

}  // namespace game
