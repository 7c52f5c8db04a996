// A scene with coloring mode alone, the picture list first: `--scene coloring`, and the scene the
// coloring bot plays (`--autoplay coloring:N`) until the game scene hosts the mode behind the main
// menu's Coloring tab.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace game {

inline constexpr int COLORING_SCENE = 3;  // after the boot, game and demo scenes

void BuildColoringScene(tt::Scene& scene);

// Registers the scene and loads it; with `autoplayPictures` the bot plays that many pictures and
// ends the run with its exit code through `finish`.
void StartColoringScene(tt::Engine& engine, std::optional<int> autoplayPictures,
                        std::function<void(int)> finish);

// N of "coloring:N" (N >= 1); nothing for anything else.
std::optional<int> ParseColoringAutoplay(std::string_view mode);

}  // namespace game
