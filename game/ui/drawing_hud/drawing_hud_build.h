#pragma once
// Builds the drawing HUD and the result card on a canvas (what the game scene would hold).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/drawing/capture_image_ui_controller.h"
#include "game/ui/drawing_hud/play_ui_controller.h"

namespace game {

// Sprites by content path ("sprites/ui/next.png"); null when missing.
using HudSpriteSource = std::function<std::shared_ptr<tt::Sprite>(const std::string&)>;

// The HUD under `canvas`, its root active, colour buttons, done button and win panel hidden.
PlayUIController& BuildDrawingHud(tt::Scene& scene, tt::Transform& canvas, const HudSpriteSource& sprites);

// The result card under `canvas` (inactive until played): a soft backdrop, the card with the
// player's avatar and name, the finished picture as `captureCamera` renders it, the praise and
// the accuracy bar. Build it before the HUD so that the win panel's buttons sit above it.
CaptureImageUIController& BuildResultCard(tt::Scene& scene, tt::Transform& canvas, const HudSpriteSource& sprites,
                                          tt::Camera& captureCamera);

}  // namespace game
