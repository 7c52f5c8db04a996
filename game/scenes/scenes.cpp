#include "game/scenes/scenes.h"

#include "engine/core/log.h"
#include "game/scenes/demo_scene.h"
#include "game/scenes/game_scene.h"

namespace game {

namespace {
constexpr int DEMO_SCENE = 0;
}

void SetUpScenes(tt::Engine& engine, const std::string& firstScene) {
    engine.scenes().Register(DEMO_SCENE, "Demo", demo::BuildDemoScene);
    engine.scenes().Register(GAME_SCENE, "Game", BuildGameScene);
    engine.scenes().LoadScene(firstScene == "demo" ? DEMO_SCENE : GAME_SCENE);
}

}  // namespace game
