#pragma once
// Builds the pencil of a pen skin: the moving part (drawing tip at its origin), the tilting
// part, the body and the tinted tip sprites, the parking place and the two drawing sounds.
#include <memory>

#include "engine/core/transform.h"
#include "game/drawing/pen_skin.h"
#include "game/drawing/pencil_controller.h"
#include "game/drawing/sprite_library.h"

namespace game {

// Sounds are read from the content root; a missing one leaves that sound silent (logged).
PencilController& CreatePencil(const PenSkinData& skin, SpriteLibrary& sprites,
                               tt::Transform* parent = nullptr, int sortingOrder = 50);

}  // namespace game
