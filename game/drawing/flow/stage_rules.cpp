/*
 * Turns touch movement and frame time into tracing speed, end-of-outline decisions and paint
 * strokes, without keeping state.
 */
#include "game/drawing/flow/stage_rules.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game::StageRules {

// With dt 0.1, a speed of 15 becomes 45, then stops at 68 instead of 75.
float NextDrawSpeed(float speed, float dt) { return std::min(speed + dt * SPEED_ACCELERATION, SPEED_LIMIT); }

// An outline of length 10 shows the mark past 5, one of length 30 past 7.
bool ShouldShowEndMark(float tracedDistance, float totalLength) {
    return tracedDistance > END_MARK_DISTANCE || tracedDistance > totalLength / 2.0f;
}

bool IsWithinEndSnap(glm::vec2 point, glm::vec2 end) { return glm::distance(point, end) < END_SNAP_DISTANCE; }

bool CanSnapShut(glm::vec2 tip, glm::vec2 end, float drawnLength) {
    return IsWithinEndSnap(tip, end) && drawnLength > MIN_SNAP_DRAWN_LENGTH;
}

glm::vec2 PaintTarget(glm::vec2 base, glm::vec2 finger, glm::vec2 previousFinger) {
    return base + (finger - previousFinger) * PAINT_DRAG_GAIN;
}

glm::vec2 FollowStep(glm::vec2 from, glm::vec2 target, float dt) {
    // A dt of 0.02 covers a fifth of the way; the clamp stops long frames overshooting.
    return from + (target - from) * std::clamp(dt * PAINT_FOLLOW_RATE, 0.0f, 1.0f);
}

PaintStroke StrokeFor(glm::vec2 oldPosition, glm::vec2 newPosition) {
    if (glm::distance(oldPosition, newPosition) > PAINT_STROKE_THRESHOLD) return {oldPosition, newPosition, true};
    // The small x offset gives a resting pencil a segment with length.
    return {oldPosition, oldPosition + glm::vec2{DAB_LENGTH, 0.0f}, false};
}

}  // namespace game::StageRules
