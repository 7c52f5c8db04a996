// The boot scene (build index 0): the start-up object, the loading screen with its bar and logo,
// the toast and the click-sound player. All of them survive the load of the game scene.
#pragma once

namespace tt {
class Scene;
}

namespace game {

inline constexpr int BOOT_SCENE = 0;

void BuildBootScene(tt::Scene& scene);

}  // namespace game
