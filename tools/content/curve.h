// Authored contours on the game's own curve (game/drawing/spline_segments.h), in the Bezier
// form SVG paths take.
#pragma once

#include "tools/content/picture.h"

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
