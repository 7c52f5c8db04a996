#pragma once
// A cursor that walks a polyline by path length; one per outline stroke.
#include <glm/vec2.hpp>
#include <vector>

namespace game {

class MoveAlongPath {
public:
    std::vector<glm::vec2> points;
    glm::vec2 currentPosition{0.0f};
    glm::vec2 startPoint{0.0f}, endPoint{0.0f};
    glm::vec2 currentDirection{0.0f};
    float remainingLength = 0.0f;
    float currentLength = 0.0f;
    bool isCompleted = false;
    int lastIndex = 0, currentIndex = 0, nextIndex = 0;

    void SetAsStartPoint();
    // Advances by `distance`; what is left at the last point is dropped.
    void Step(float distance);

private:
    void EnterSegment(int index);
};

}  // namespace game
