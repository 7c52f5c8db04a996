/*
 * Keeps mini-game progress as JSON text in the player preferences. Loading falls back to defaults
 * or clamps, so the level it returns is a valid index whenever the list is not empty. Advancing
 * changes just the record in memory, and a SaveProgress call must follow for it to last.
 */
#include "game/minigames/level_progress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"

namespace game {

LevelProgress LoadProgress(std::string_view key, int levelCount) {
    LevelProgress progress;
    const std::string stored = tt::PlayerPrefs::GetString(key);
    if (stored.empty()) return progress;
    // Broken text gives a discarded value instead of an exception; that is no object either, so
    // one test covers both cases.
    const auto json = nlohmann::json::parse(stored, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        tt::log::Warn("Mini-game progress \"{}\" is not a record; starting afresh", key);
        return progress;
    }
    const auto readInt = [&](const char* field) {
        const auto it = json.find(field);
        // A missing or non-integer field counts as 0 without spoiling the other one.
        return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    progress.level = readInt("level");
    progress.levelall = std::max(0, readInt("levelall"));
    // With 5 levels a stored 7 becomes 4; an empty list gives 0, which keeps the clamp range
    // valid.
    const int last = std::max(0, levelCount - 1);
    if (progress.level < 0 || progress.level > last) {
        tt::log::Warn("Mini-game progress \"{}\": level {} is outside the {} levels; using {}", key,
                      progress.level, levelCount, std::clamp(progress.level, 0, last));
        progress.level = std::clamp(progress.level, 0, last);
    }
    return progress;
}

void SaveProgress(std::string_view key, const LevelProgress& progress) {
    const nlohmann::json json = {{"level", progress.level}, {"levelall", progress.levelall}};
    tt::PlayerPrefs::SetString(key, json.dump());
    tt::PlayerPrefs::Save();
}

void AdvanceProgress(LevelProgress& progress, int levelCount) {
    ++progress.level;
    ++progress.levelall;
    if (progress.level >= levelCount) progress.level = 0;
}

}  // namespace game
