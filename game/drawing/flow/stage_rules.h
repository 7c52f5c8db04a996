#pragma once
// The numbers of the stage sequence's input step: how fast a held finger traces, when the end
// marker shows, when a lifted finger snaps an outline shut, and how the pencil follows a painting
// finger. Pure functions, so the feel of the game can be read and tested in one place.
#include <glm/vec2.hpp>

namespace game::StageRules {

inline constexpr float SPEED_AFTER_RELEASE = 15.0f;  // world units per second
inline constexpr float SPEED_ACCELERATION = 300.0f;  // per second, per second of touch
inline constexpr float SPEED_LIMIT = 68.0f;
inline constexpr float END_MARK_DISTANCE = 7.0f;
inline constexpr float END_SNAP_DISTANCE = 8.0f;      // strictly closer than this
inline constexpr float MIN_SNAP_DRAWN_LENGTH = 8.0f;  // strictly longer than this
inline constexpr float PAINT_DRAG_GAIN = 1.25f;
inline constexpr float PAINT_FOLLOW_RATE = 10.0f;  // fraction of the remaining way per second
inline constexpr float PAINT_STROKE_THRESHOLD = 0.1f;
inline constexpr float DAB_LENGTH = 0.1f;
inline constexpr float COLOR_ACTIVATION_DELAY = 0.6f;

// The tracing speed after one more frame of a held finger.
float NextDrawSpeed(float speed, float dt);
// The end marker shows once the traced distance passes 7 or half the outline.
bool ShouldShowEndMark(float tracedDistance, float totalLength);
bool IsWithinEndSnap(glm::vec2 point, glm::vec2 end);
// A lifted finger closes an unfinished outline whose tip is near its end and whose drawn length
// is long enough.
bool CanSnapShut(glm::vec2 tip, glm::vec2 end, float drawnLength);

// Where the painting target goes: the finger's movement since the last frame, scaled by the gain.
glm::vec2 PaintTarget(glm::vec2 base, glm::vec2 finger, glm::vec2 previousFinger);
// One frame of the pencil following its target.
glm::vec2 FollowStep(glm::vec2 from, glm::vec2 target, float dt);

// The segment painted this frame: the pencil's move, or a short dab when it stands (nearly) still.
struct PaintStroke {
    glm::vec2 from{0.0f}, to{0.0f};
    bool moving = false;
};
PaintStroke StrokeFor(glm::vec2 oldPosition, glm::vec2 newPosition);

}  // namespace game::StageRules
