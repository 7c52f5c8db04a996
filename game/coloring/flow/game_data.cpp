/*
 * Times play with a steady clock, which changes to the device's date do not shift; integer
 * division drops part seconds, so 25,900,000 ticks give 2.
 */
#include "game/coloring/flow/game_data.h"

#include <chrono>

namespace game {
namespace {

std::int64_t NowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void GameData::StarNewLevel() {
    startLevelTick = NowTicks();
}

float GameData::GetDuraionFromStart() const {
    return static_cast<float>((NowTicks() - startLevelTick) / 10'000'000);
}

}  // namespace game
