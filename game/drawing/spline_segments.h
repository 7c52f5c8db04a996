#pragma once
// The shape of the game's curve, shared by the spline and the content tools (which draw icons
// and place check points on it, so both must bend exactly alike). Each segment is a cubic
// Hermite curve: Catmull-Rom tangents at smooth points (wrapping round a closed curve, clamped
// at the ends of an open one) and, at a corner point, the chord of the segment being built, so
// that a segment between two corners is an evenly parametrised straight line.
#include <glm/vec2.hpp>
#include <vector>

namespace game {

enum class TangentMode { Smooth, Corner };

struct ControlPoint {
    glm::vec2 position{0.0f, 0.0f};
    TangentMode mode = TangentMode::Smooth;
};

struct HermiteSegment {
    glm::vec2 p0, m0, p1, m1;  // end points and their tangents

    glm::vec2 At(float t) const;
};

// One segment per pair of neighbouring points. A closed curve gets a closing copy of its first
// point when the list does not already end on it.
std::vector<HermiteSegment> BuildHermiteSegments(std::vector<ControlPoint> points, bool closed);

}  // namespace game
