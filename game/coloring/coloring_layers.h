// Object layers of coloring mode: the cameras' culling masks and the tap lookup use them.
#pragma once

namespace game {

inline constexpr int COLOR_LAYER = 8;   // "Color": the colour layer and the background snapshot
inline constexpr int STROKE_LAYER = 9;  // "Stroke": the line art and its collider

}  // namespace game
