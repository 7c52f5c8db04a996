#pragma once
// The kind of stage the drawing controller is in.
namespace game {

enum class DrawMode { Line = 0, Color = 1, Gallery = 2 };

}  // namespace game
