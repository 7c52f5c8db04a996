// Evaluates authored contours exactly as the game's spline does: a cubic Hermite curve per
// segment, Catmull-Rom tangents at smooth points (wrapping round a closed contour, clamped at
// the ends of an open one) and, at corner points, the chord of the segment.
#pragma once

#include "tools/content/picture.h"

#include <array>
#include <vector>

namespace tools {

struct CubicSegment {
    glm::vec2 start, control1, control2, end;  // Bezier form of the Hermite segment
};

std::vector<CubicSegment> ContourSegments(const Contour& contour);

// Points along the curve, `stepsPerSegment` per segment, the last point included (for a closed
// contour that is the first point again).
std::vector<glm::vec2> SampleContour(const Contour& contour, int stepsPerSegment);

}  // namespace tools
