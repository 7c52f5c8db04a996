/*
 * Tracks how much of a stroke is drawn and keeps its dots in step. Initialize must come first,
 * since it measures the points and hands them to the path follower. Draw then advances the length,
 * the follower and the end dot together, and ResetState takes them back to the start.
 */
#include "game/drawing/sub_outline.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace game {

void SubOutline::Initialize() {
    totalLength = 0.0f;
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) totalLength += glm::distance(points[i - 1], points[i]);
        lo = glm::min(lo, points[i]);
        hi = glm::max(hi, points[i]);
    }
    if (points.empty()) lo = hi = glm::vec2{0.0f};
    center = (lo + hi) * 0.5f;
    size = hi - lo;
    drawUVDistance = 0.0f;

    // Rounding down and adding one gives at least one dot: length 10 with padding 3 makes 4 dots,
    // spaced 2.5 apart.
    const int dotCount = static_cast<int>(totalLength / guide.padding) + 1;
    guide.Generate(points, dotCount, totalLength / static_cast<float>(dotCount));

    if (!points.empty()) {
        startDot.position = points.front();
        endDot.position = points.back();
    }
    moveAlongPath.points = points;
    moveAlongPath.SetAsStartPoint();
}

void SubOutline::ShowEndDots(bool visible) {
    startDot.visible = visible;
    endDot.visible = visible;
}

void SubOutline::Draw(float distance) {
    drawLength += distance;
    // A line without length counts as fully drawn, which also avoids dividing by zero.
    drawUVDistance = totalLength > 0.0f ? drawLength / totalLength : 1.0f;
    moveAlongPath.Step(distance);
    if (moveAlongPath.isCompleted) {
        if (isStartDotVisible) {
            // A loop's end has closed onto its start: one dot is enough.
            if (loop) startDot.visible = false;
            // Clearing the flag makes this branch run once per completion.
            isStartDotVisible = false;
        }
    } else if (!isStartDotVisible) {
        ShowEndDots(true);
        isStartDotVisible = true;
    }
    endDot.position = moveAlongPath.currentPosition;
}

void SubOutline::ForceCompleted() {
    // The extra 0.01 carries the stroke past its end despite rounding in the summed lengths.
    Draw(totalLength - drawLength + 0.01f);
    // A stroke that completes in its very first Draw has not had its dots shown yet.
    ShowEndDots(true);
}

void SubOutline::ResetState() {
    drawLength = 0.0f;
    drawUVDistance = 0.0f;
    ShowEndDots(false);
    isStartDotVisible = false;
    moveAlongPath.SetAsStartPoint();
    endDot.position = moveAlongPath.currentPosition;
}

}  // namespace game
