#include "game/scenes/game_scene.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/startup/game_scene_wiring.h"
#include "game/ui/ui_builder.h"

namespace game {

void BuildGameScene(tt::Scene& scene) {
    tt::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<tt::Camera>()->backgroundColor = tt::ColorFromHex("#FFE1EE");

    tt::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<tt::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<tt::EventSystem>();
    BuildUi(scene, canvas.transform());
    WireStartupIntoGameScene(scene, {});
}

}  // namespace game
