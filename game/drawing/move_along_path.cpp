/*
 * Keeps a cursor on a polyline as a segment, a direction, the length walked in that segment and
 * the length remaining. SetAsStartPoint must run after `points` is filled and before Step, since
 * it sets lastIndex and enters the first segment. Step then moves within the segment or crosses
 * into later ones.
 */
#include "game/drawing/move_along_path.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
constexpr float MIN_SEGMENT = 0.00001f;

glm::vec2 UnitOrZero(glm::vec2 from, glm::vec2 to) {
    const float length = glm::distance(from, to);
    return length > MIN_SEGMENT ? (to - from) / length : glm::vec2{0.0f};
}
}  // namespace

void MoveAlongPath::EnterSegment(int index) {
    currentIndex = index;
    nextIndex = index + 1;
    startPoint = points[currentIndex];
    endPoint = points[nextIndex];
    remainingLength = glm::distance(startPoint, endPoint);
}

void MoveAlongPath::SetAsStartPoint() {
    isCompleted = false;
    lastIndex = static_cast<int>(points.size()) - 1;
    currentLength = 0.0f;
    if (points.size() < 2) {
        // A single point is walked at once.
        currentPosition = points.empty() ? glm::vec2{0.0f} : points[0];
        startPoint = endPoint = currentPosition;
        remainingLength = 0.0f;
        currentDirection = glm::vec2{0.0f};
        isCompleted = true;
        return;
    }
    EnterSegment(0);
    currentPosition = startPoint;
    currentDirection = UnitOrZero(startPoint, endPoint);
}

void MoveAlongPath::Step(float distance) {
    if (isCompleted) return;
    // A step that lands exactly on the segment's end stays in this segment, so even at the last
    // point the walk completes only with a further step.
    if (distance <= remainingLength) {
        remainingLength -= distance;
        currentLength += distance;
        currentPosition = startPoint + currentDirection * currentLength;
        return;
    }
    float rest = distance;
    float segmentLength = 0.0f;
    // With segments of 3, 4 and 5, a step of 8 from the start leaves 5, then 1, and stops 1 into
    // the third segment with 4 remaining.
    do {
        rest -= remainingLength;
        if (nextIndex == lastIndex) {
            isCompleted = true;
            currentIndex = nextIndex;
            currentPosition = points[lastIndex];
            remainingLength = 0.0f;
            return;
        }
        EnterSegment(nextIndex);
        segmentLength = remainingLength;
    } while (rest > segmentLength);
    currentDirection = UnitOrZero(startPoint, endPoint);
    remainingLength = segmentLength - rest;
    currentLength = rest;
    currentPosition = startPoint + currentDirection * rest;
}

}  // namespace game
