/*
 * Registers the scenes under fixed indices and loads the one asked for. All are registered
 * whichever comes first, since the boot scene later loads the game scene by index.
 */
#include "game/scenes/scenes.h"

#include "game/coloring/mode/coloring_scene.h"
#include "game/scenes/demo_scene.h"
#include "game/scenes/game_scene.h"
#include "game/startup/boot_scene.h"

namespace game {

namespace {
constexpr int DEMO_SCENE = 2;
}

void SetUpScenes(tt::Engine& engine, const std::string& firstScene) {
    engine.scenes().Register(BOOT_SCENE, "Boot", BuildBootScene);
    engine.scenes().Register(GAME_SCENE, "Game", BuildGameScene);
    engine.scenes().Register(DEMO_SCENE, "Demo", demo::BuildDemoScene);
    engine.scenes().Register(COLORING_SCENE, "Coloring", BuildColoringScene);
    // Any other name, the empty one included, starts the boot scene.
    engine.scenes().LoadScene(firstScene == "demo" ? DEMO_SCENE : firstScene == "coloring" ? COLORING_SCENE : BOOT_SCENE);
}

}  // namespace game
