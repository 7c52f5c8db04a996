// Coloring mode in the game scene, behind the main menu's Coloring tab: the picture list fills the
// menu's coloring page, the bar and palette are the screen manager's coloring screen, the completion
// panel its coloring popup, and the start-up flow's curtain covers a picture while it opens.
#pragma once

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/ui/ui_builder.h"

namespace game {

void BuildColoringIntoGameScene(tt::Scene& scene, tt::Camera& mainCamera, tt::Transform& canvas,
                                const UiRefs& ui);

}  // namespace game
