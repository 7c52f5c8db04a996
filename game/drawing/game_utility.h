#pragma once
// Turns spline samples into the plain point lists the level build feeds to outlines and areas.
#include <glm/vec2.hpp>
#include <vector>

#include "game/drawing/spline.h"
#include "game/drawing/spline_curve.h"

namespace game::GameUtility {

// Sample positions in order; the last sample only when `includeLast` is set.
std::vector<glm::vec2> GetSampleVector2Positions(const Spline& spline, bool includeLast);

// The samples cut into open strokes at the corner control points; `inverse` walks the
// spline from its end.
std::vector<SplineCurve> ToMultiCurves(const Spline& spline, bool inverse);

// One curve of all samples; the last sample is kept only for an open spline used as a polygon.
SplineCurve ToCurve(const Spline& spline, bool useAsPolygon);

}  // namespace game::GameUtility
