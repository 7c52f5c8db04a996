// Assembles coloring mode into a scene: the progress store, the picture loader with tap to fill,
// the controller with its capture camera and background, the pan-and-zoom component on the main
// camera, and the coloring screens on the canvas.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/coloring/flow/game_controller.h"
#include "game/coloring/menus/coloring_menus.h"

namespace game {

struct ColoringMode {
    tt::Handle<GameController> controller;
    ColoringMenus menus;
};

inline constexpr int SNAPSHOT_SIDE = 512;  // divides the pictures' width (1024)

// The mode without its screens: store, loader, controller, capture camera, pan and zoom.
tt::Handle<GameController> BuildColoringWorld(tt::Scene& scene, tt::Camera& mainCamera);
ColoringMode BuildColoringMode(tt::Scene& scene, tt::Camera& mainCamera, tt::Transform& canvas);

}  // namespace game
