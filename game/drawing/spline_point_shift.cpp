#include "game/drawing/spline_point_shift.h"

namespace game::SplinePointShift {

void Shift(Spline& spline, int delta) {
    if (delta == 0 || !spline.IsClosed()) return;
    const std::vector<ControlPoint> old = spline.ControlPointsWorld();
    // The last point is the closing copy of the first: rotate the distinct ones only.
    const int count = static_cast<int>(old.size()) - 1;
    if (count <= 0) return;
    std::vector<ControlPoint> shifted(old.size());
    for (int i = 0; i < count; ++i) shifted[i] = old[(((i + delta) % count) + count) % count];
    shifted[count] = shifted[0];
    spline.SetControlPointsWorld(shifted);
}

}  // namespace game::SplinePointShift
