// Builds a puzzle instance: the slots on the board (each a pale ghost of its piece, where the
// piece sits in the whole picture) and the pieces in the tray under the board.
#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/graft/graft_puzzle.h"

namespace game {

// Side of the square board in canvas units (pictures are scaled to it).
inline constexpr float GRAFT_BOARD_SIDE = 600.0f;

// The instance (`obj`) under `board` (the board rect, `pos`); `dragLayer` takes dragged pieces,
// `onWin` runs when the last slot has been filled for 1 s. Pieces whose picture is missing or clear
// are logged and left out.
tt::GameObject& BuildGraftPuzzle(tt::Scene& scene, tt::RectTransform& board, tt::RectTransform& dragLayer,
                                 const GraftPuzzle& puzzle, std::function<void()> onWin);

}  // namespace game
