#pragma once
// One stroke of an outline: reveals its line as distance is fed in, with a dot at each end
// and a dotted guide along the path. The state here is what the outline view draws.
#include <glm/vec2.hpp>
#include <vector>

#include "game/drawing/dot_line_generator.h"
#include "game/drawing/move_along_path.h"

namespace game {

struct OutlineDot {
    glm::vec2 position{0.0f};
    bool visible = false;
};

class SubOutline {
public:
    float radius = 2.0f;
    OutlineDot startDot, endDot;
    std::vector<glm::vec2> points;
    bool loop = false;
    float totalLength = 0.0f;
    float drawLength = 0.0f;
    // The line shader's "_DrawUVDistance": the drawn fraction of the line.
    float drawUVDistance = 0.0f;
    MoveAlongPath moveAlongPath;
    bool isStartDotVisible = false;
    bool guideVisible = false;
    glm::vec2 center{0.0f}, size{0.0f};
    DotLineGenerator guide;

    void Initialize();
    void Draw(float distance);
    bool IsCompleted() const { return moveAlongPath.isCompleted; }
    glm::vec2 GetCurrentDrawPosition() const { return moveAlongPath.currentPosition; }
    void ForceCompleted();
    void ResetState();
    void SetDotsVisible(bool visible) { guideVisible = visible; }

private:
    void ShowEndDots(bool visible);
};

}  // namespace game
