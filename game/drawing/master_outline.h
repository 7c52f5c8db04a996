#pragma once
// A traced outline: its strokes in tracing order and the cursor over them.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "game/drawing/spline_curve.h"
#include "game/drawing/sub_outline.h"

namespace game {

class MasterOutline {
public:
    std::vector<std::unique_ptr<SubOutline>> subOutlines;
    int currentSubOutlineIndex = 0;
    float totalLength = 0.0f;
    glm::vec2 startPosition{0.0f}, startDirection{0.0f};
    glm::vec2 endPosition{0.0f}, endDirection{0.0f};
    glm::vec2 center{0.0f}, size{0.0f};

    void Initialize(const std::vector<SplineCurve>& curves);
    // Distance left over when a stroke ends is not carried into the next one.
    void Draw(float distance);
    bool IsCompleted() const;
    float GetDrawLength() const;
    glm::vec2 GetCurrentPosition() const;
    glm::vec2 GetStartPosition() const { return startPosition; }
    glm::vec2 GetStartDirection() const { return startDirection; }
    glm::vec2 GetEndPosition() const { return endPosition; }
    glm::vec2 GetEndDirection() const { return endDirection; }
    void ForceCompleted();
    void ResetState();
    void SetDotsVisible(bool visible);
};

}  // namespace game
