#pragma once
// The curve behind every authored outline and colour area. Control points carry a tangent
// mode; smooth points give a Catmull-Rom curve, corner points break the tangent (a segment
// between two corners is straight). Samples are spaced evenly along each segment by the
// density setting and always include every control point exactly.
#include <glm/vec2.hpp>
#include <vector>

#include "game/drawing/spline_segments.h"
#include "game/drawing/transform2d.h"

namespace game {

class Spline {
public:
    Spline() = default;
    // Points are local to `transform`. A closed spline gets a closing copy of its first point
    // appended when the list does not already end on it.
    Spline(std::vector<ControlPoint> localPoints, bool closed, float density = 1.0f,
           Transform2D transform = {});

    bool IsClosed() const { return closed_; }
    float Density() const { return density_; }
    const Transform2D& GetTransform() const { return transform_; }
    void SetTransform(const Transform2D& transform);

    // Brings the samples up to date (evaluation is otherwise lazy).
    void RebuildImmediate() const;
    // World positions of the samples, in order; the first and last sit on the first and last
    // control points (a closed spline's last sample repeats its first).
    const std::vector<glm::vec2>& Samples() const;

    std::vector<ControlPoint> ControlPointsWorld() const;
    // Replaces the control points, given in world space.
    void SetControlPointsWorld(const std::vector<ControlPoint>& worldPoints);
    const std::vector<ControlPoint>& LocalControlPoints() const { return points_; }

private:
    void Close();

    std::vector<ControlPoint> points_;
    bool closed_ = false;
    float density_ = 1.0f;
    Transform2D transform_;
    mutable std::vector<glm::vec2> samples_;
    mutable bool dirty_ = true;
};

}  // namespace game
