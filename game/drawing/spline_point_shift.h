#pragma once
// Authoring tool: rotates which control point of a closed spline comes first.
#include "game/drawing/spline.h"

namespace game::SplinePointShift {

// delta +1 (right) or -1 (left); open splines and delta 0 are left alone.
void Shift(Spline& spline, int delta);
inline void ShiftRight(Spline& spline) {
    Shift(spline, 1);
}
inline void ShiftLeft(Spline& spline) {
    Shift(spline, -1);
}

}  // namespace game::SplinePointShift
