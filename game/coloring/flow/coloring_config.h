// Timing of coloring mode (a content asset in a scene; these are its values).
#pragma once

namespace game {

struct ZaverUdodModeConfig {
    float fillTime = 0.4f;         // a region's fill animation; the snapshot waits for it
    float fillTimeEndGame = 1.0f;  // the end-of-picture effect
    float levelOffsetY = 0.67f;    // the camera starts this far below the picture's origin
};

}  // namespace game
