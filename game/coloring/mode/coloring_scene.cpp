/*
 * Builds a scene that holds coloring mode alone. The camera and the canvas object are created
 * first because the mode builder takes both by reference, so they must exist before the last call.
 */
#include "game/coloring/mode/coloring_scene.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/coloring/mode/coloring_mode.h"

namespace game {

void BuildColoringScene(tt::Scene& scene) {
    tt::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, -0.67f, -10.0f});
    auto* camera = cameraObject.AddComponent<tt::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = tt::ColorFromHex("#FDEBF1");

    tt::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<tt::RectTransform>();
    canvasObject.AddComponent<tt::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<tt::EventSystem>();
    BuildColoringMode(scene, *camera, canvasObject.transform());
}

}  // namespace game
