/*
 * Chains several strokes into one outline that is traced in order. Initialize builds a SubOutline
 * for each curve and gathers the total length, the bounds and the two ends. Draw then feeds
 * distance to the stroke at currentSubOutlineIndex and moves the index on when that stroke
 * completes. The index stays on the last stroke at the end, so the length and position queries can
 * still use it.
 */
#include "game/drawing/master_outline.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace game {

namespace {
glm::vec2 UnitOrZero(glm::vec2 from, glm::vec2 to) {
    const float length = glm::distance(from, to);
    return length > 0.00001f ? (to - from) / length : glm::vec2{0.0f};
}
}  // namespace

void MasterOutline::Initialize(const std::vector<SplineCurve>& curves) {
    totalLength = 0.0f;
    subOutlines.clear();
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const SplineCurve& curve : curves) {
        auto stroke = std::make_unique<SubOutline>();
        stroke->points = curve.points;
        stroke->loop = curve.closed;
        stroke->Initialize();
        totalLength += stroke->totalLength;
        // Centre and size are turned back into corners to merge the boxes: on one axis, centre 10
        // and size 4 span 8 to 12.
        lo = glm::min(lo, stroke->center - stroke->size * 0.5f);
        hi = glm::max(hi, stroke->center + stroke->size * 0.5f);
        subOutlines.push_back(std::move(stroke));
    }
    center = (lo + hi) * 0.5f;
    size = hi - lo;
    currentSubOutlineIndex = 0;
    if (subOutlines.empty()) return;
    const std::vector<glm::vec2>& first = subOutlines.front()->points;
    const std::vector<glm::vec2>& last = subOutlines.back()->points;
    // Each end is written only if its stroke has enough points; otherwise the member keeps its
    // earlier value.
    if (!first.empty()) startPosition = first.front();
    if (!last.empty()) endPosition = last.back();
    if (first.size() >= 2) startDirection = UnitOrZero(first[0], first[1]);
    if (last.size() >= 2) endDirection = UnitOrZero(last[last.size() - 2], last.back());
}

bool MasterOutline::IsCompleted() const {
    // Asking the last stroke is enough, because Draw reaches it only after the earlier ones are
    // complete and ForceCompleted finishes them all.
    return subOutlines.empty() || subOutlines.back()->IsCompleted();
}

void MasterOutline::Draw(float distance) {
    if (IsCompleted()) return;
    SubOutline& stroke = *subOutlines[currentSubOutlineIndex];
    stroke.Draw(distance);
    // At most one stroke is left behind per call, and the index never passes the last one.
    if (stroke.IsCompleted() && currentSubOutlineIndex + 1 < static_cast<int>(subOutlines.size())) {
        ++currentSubOutlineIndex;
    }
}

float MasterOutline::GetDrawLength() const {
    float length = 0.0f;
    // Strokes before the cursor count in full: with lengths 10 and 20 and 5 drawn on the second,
    // the result is 15.
    for (int i = 0; i < currentSubOutlineIndex; ++i) length += subOutlines[i]->totalLength;
    if (currentSubOutlineIndex < static_cast<int>(subOutlines.size())) {
        length += subOutlines[currentSubOutlineIndex]->drawLength;
    }
    return length;
}

glm::vec2 MasterOutline::GetCurrentPosition() const {
    if (IsCompleted()) return endPosition;
    return subOutlines[currentSubOutlineIndex]->GetCurrentDrawPosition();
}

void MasterOutline::ForceCompleted() {
    for (auto& stroke : subOutlines) stroke->ForceCompleted();
    if (!subOutlines.empty()) currentSubOutlineIndex = static_cast<int>(subOutlines.size()) - 1;
}

void MasterOutline::ResetState() {
    currentSubOutlineIndex = 0;
    for (auto& stroke : subOutlines) stroke->ResetState();
}

void MasterOutline::SetDotsVisible(bool visible) {
    for (auto& stroke : subOutlines) stroke->SetDotsVisible(visible);
}

}  // namespace game
