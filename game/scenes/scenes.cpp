#include "game/scenes/scenes.h"

#include "game/scenes/demo_scene.h"

namespace game {

namespace {
constexpr int DEMO_SCENE = 0;
}

void SetUpScenes(tt::Engine& engine) {
    engine.scenes().Register(DEMO_SCENE, "Demo", demo::BuildDemoScene);
    engine.scenes().LoadScene(DEMO_SCENE);
}

}  // namespace game
