/*
 * Turns authored polygons into a textured mesh and collects brush strokes on it until the area is
 * filled. Draw adds live marks and tests the check points, then LateUpdate grows the marks and
 * paints the settled ones into the target. Initialize has to run before SetAreaPoints, because it
 * empties both point lists. Completed and filled are separate states: covering the points
 * completes the area, but only a fill stops further drawing.
 */
#include "game/drawing/color_area.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/physics2d/polygon_geometry.h"
#include "game/drawing/triangulator.h"

namespace game {

namespace {
constexpr float COLLIDER_TOLERANCE = 1.0f;
constexpr glm::vec4 BLANK{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void ColorArea::Initialize(const std::vector<glm::vec2>& polygon, bool useBound) {
    Initialize(std::vector<std::vector<glm::vec2>>{polygon}, useBound);
}

void ColorArea::Initialize(const std::vector<std::vector<glm::vec2>>& polygons, bool useBound) {
    polygons_ = polygons;
    tempDrawSegments_.clear();
    snapDrawSegments_.clear();
    mesh_.Clear();

    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const auto& polygon : polygons_) {
        for (const glm::vec2& p : polygon) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // Without points the limits stay inverted, and the size would overflow to minus infinity.
    // Centre and size become zero instead.
    if (lo.x > hi.x) lo = hi = glm::vec2{0.0f};
    center_ = (lo + hi) * 0.5f;
    size_ = hi - lo;

    for (const auto& polygon : polygons_) {
        const uint32_t offset = static_cast<uint32_t>(mesh_.vertices.size());
        // Triangulate numbers each polygon from 0. After a first polygon of 4 points, index 0 of
        // the second becomes 4 in the shared mesh.
        for (uint32_t index : Triangulate(polygon)) mesh_.indices.push_back(index + offset);
        for (const glm::vec2& p : polygon) {
            mesh_.vertices.emplace_back(p.x, p.y, 0.0f);
            // Maps the bounding box to 0..1, matching the formula DrawMarks uses: with lo.x 10 and
            // width 20, x = 15 gives 0.25. A flat box gives 0 rather than dividing by zero.
            mesh_.uvs.emplace_back(size_.x > 0.0f ? (p.x - lo.x) / size_.x : 0.0f,
                                   size_.y > 0.0f ? (p.y - lo.y) / size_.y : 0.0f);
        }
    }
    cachedAreaPoints_.clear();
    runtimeAreaPoints_.clear();

    colliderPaths_.reset();
    if (useBound) {
        std::vector<std::vector<glm::vec2>> paths;
        for (const auto& polygon : polygons_) {
            paths.push_back(tt::SimplifyClosedPath(polygon, COLLIDER_TOLERANCE));
        }
        colliderPaths_ = std::move(paths);
    }
    ResetState();
}

void ColorArea::SetPaintTarget(std::unique_ptr<AreaPaintTarget> target) {
    target_ = std::move(target);
    if (target_) target_->Clear(isFilled_ ? drawColor : BLANK);
}

void ColorArea::SetAreaPoints(const std::vector<glm::vec2>& points) {
    cachedAreaPoints_ = points;
    runtimeAreaPoints_ = points;
}

void ColorArea::Draw(glm::vec2 from, glm::vec2 to) {
    if (isFilled_) return;
    AppendDrawSegments(from, to, tempDrawSegments_);
    if (!isCompleted_) CheckAreaPoints(from, to, COVER_RADIUS);
    drawLength_ += glm::distance(from, to);
}

void ColorArea::CheckAreaPoints(glm::vec2 from, glm::vec2 to, float radius) {
    if (CoverCheckPoints(runtimeAreaPoints_, from, to, radius)) isCompleted_ = true;
}

void ColorArea::LateUpdate(float dt) {
    if (isFilled_) return;
    GrowMarks(tempDrawSegments_, snapDrawSegments_, dt);
    BuildMarkMesh(tempDrawSegments_, tempDrawMesh_);
    if (snapDrawSegments_.empty()) return;
    BuildMarkMesh(snapDrawSegments_, snapDrawMesh_);
    if (target_) target_->DrawMarks(snapDrawMesh_, {center_.x, center_.y, size_.x, size_.y});
    // The texture keeps what was painted, so the settled marks are dropped and each is painted
    // once.
    snapDrawSegments_.clear();
}

void ColorArea::FillWithColor(glm::vec4 color) {
    if (target_) target_->Clear(color);
    isFilled_ = true;
    tempDrawSegments_.clear();
    snapDrawSegments_.clear();
    tempDrawMesh_.Clear();
    snapDrawMesh_.Clear();
}

void ColorArea::ResetState() {
    isCompleted_ = false;
    isFilled_ = false;
    drawLength_ = 0.0f;
    tempDrawSegments_.clear();
    snapDrawSegments_.clear();
    tempDrawMesh_.Clear();
    snapDrawMesh_.Clear();
    if (target_) target_->Clear(BLANK);
}

glm::vec2 ColorArea::GetRandomAreaPoint(float random01) const {
    if (cachedAreaPoints_.empty()) return center_;
    // With 5 points there are 4 choices: 0.5 gives index 2 and 0.99 gives index 3. A single point
    // still leaves one choice, and the clamp covers an input of exactly 1.
    const int choices = std::max(1, static_cast<int>(cachedAreaPoints_.size()) - 1);
    const int index = std::clamp(static_cast<int>(random01 * static_cast<float>(choices)), 0, choices - 1);
    return cachedAreaPoints_[index];
}

glm::vec2 ColorArea::ClosestPoint(glm::vec2 p) const {
    // Without a colour bound there is no outline to hold the point to, so it comes back unchanged.
    if (!colliderPaths_ || tt::PointInPaths(p, *colliderPaths_)) return p;
    return tt::ClosestPointOnBoundary(p, *colliderPaths_);
}

}  // namespace game
