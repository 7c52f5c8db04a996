#pragma once
// Drawing mode's part of the game scene: the drawing world (camera framing, level root, line marks,
// praise effect, music), the drawing HUD and the result card on `canvas` (the HUD registered as the
// drawing screen), the level store and the drawing controller wired to all of it.
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/drawing/flow/drawing_level_store.h"

namespace game {

class ScreenManager;

DrawingLevelStore& BuildDrawingMode(tt::Scene& scene, tt::Camera& mainCamera, tt::Transform& canvas,
                                    ScreenManager& screens);

}  // namespace game
