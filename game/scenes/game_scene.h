#pragma once
// The game scene (build index 1): camera, canvas, the UI and the start-up flow's part in it.
namespace tt {
class Scene;
}

namespace game {

inline constexpr int GAME_SCENE = 1;

void BuildGameScene(tt::Scene& scene);

}  // namespace game
