/*
 * Converts a spline's samples into point lists, either whole or cut at corners. ToCurve builds on
 * GetSampleVector2Positions, while ToMultiCurves walks samples and control points side by side.
 */
#include "game/drawing/game_utility.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game::GameUtility {

std::vector<glm::vec2> GetSampleVector2Positions(const Spline& spline, bool includeLast) {
    std::vector<glm::vec2> positions = spline.Samples();
    if (!includeLast && !positions.empty()) positions.pop_back();
    return positions;
}

std::vector<SplineCurve> ToMultiCurves(const Spline& spline, bool inverse) {
    std::vector<ControlPoint> controls = spline.ControlPointsWorld();
    std::vector<glm::vec2> samples = spline.Samples();
    if (inverse) {
        std::reverse(controls.begin(), controls.end());
        std::reverse(samples.begin(), samples.end());
    }
    std::vector<SplineCurve> curves;
    if (samples.empty()) return curves;

    const int count = static_cast<int>(controls.size());
    // A new stroke opens with the sample that closed the one before, so neighbours share their
    // corner point. Samples s0 to s4 with a corner at s2 give {s0, s1, s2} and {s2, s3, s4}.
    std::vector<glm::vec2> running{samples[0]};
    if (count < 2) {
        curves.push_back({running, false});
        return curves;
    }
    ControlPoint target = controls[1];
    int i = 1;
    bool active = true;
    for (size_t j = 1; j < samples.size(); ++j) {
        running.push_back(samples[j]);
        if (!active) continue;
        const glm::vec2 offset = samples[j] - target.position;
        // The offset is squared, so a sample meets its control point when it is closer than
        // 0.00001.
        if (glm::dot(offset, offset) >= 1e-10f) continue;
        ++i;
        if (target.mode == TangentMode::Corner) {
            curves.push_back({running, false});
            if (i < count) {
                running = {samples[j]};
                target = controls[i];
            }
        } else if (i < count) {
            target = controls[i];
        } else {
            curves.push_back({running, false});
            active = false;
        }
    }
    // If no control point after the first was met, the samples still come back as one stroke.
    if (curves.empty()) curves.push_back({running, false});
    return curves;
}

SplineCurve ToCurve(const Spline& spline, bool useAsPolygon) {
    const bool includeLast = useAsPolygon && !spline.IsClosed();
    return {GetSampleVector2Positions(spline, includeLast), useAsPolygon};
}

}  // namespace game::GameUtility
