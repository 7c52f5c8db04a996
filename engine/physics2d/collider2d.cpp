/*
 * Keeps the list of enabled colliders and answers point queries against their world-space
 * outlines. A query walks that list, filters by object layer, then tests the point against
 * worldPaths(), which rebuilds its cached outline only after the transform, shape or offset has
 * changed. A setter that alters a shape must therefore call MarkShapeChanged(), or queries go on
 * using the old outline.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <glm/common.hpp>

namespace tt {
namespace {

std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

bool OnLayer(const Collider2D& collider, std::uint32_t layerMask) {
    const int layer = collider.gameObject().layer;
    // The range check comes first because shifting by a negative amount, or by 32 or more, is
    // undefined. Such layers match no mask, not even ALL_LAYERS.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

}  // namespace

const std::vector<Collider2D*>& Collider2D::Active() {
    return Registry();
}

void Collider2D::OnEnable() {
    Registry().push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Path2D>& Collider2D::worldPaths() const {
    const Transform& t = transform();
    // Both cached versions start at UINT64_MAX while shapeVersion_ starts at 0, so the first call
    // builds the paths.
    if (cachedWorldVersion_ != t.worldVersion() || cachedShapeVersion_ != shapeVersion_ ||
        cachedOffset_ != offset) {
        worldPaths_ = LocalPaths();
        for (Path2D& path : worldPaths_) {
            // The offset is added before the transform, so it turns with the object.
            for (glm::vec2& point : path)
                point = glm::vec2(t.TransformPoint(glm::vec3(point + offset, 0.0f)));
        }
        cachedWorldVersion_ = t.worldVersion();
        cachedShapeVersion_ = shapeVersion_;
        cachedOffset_ = offset;
    }
    return worldPaths_;
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const {
    return PointInPaths(worldPoint, worldPaths());
}

glm::vec2 Collider2D::ClosestPoint(glm::vec2 worldPoint) const {
    const std::vector<Path2D>& paths = worldPaths();
    if (PointInPaths(worldPoint, paths)) return worldPoint;
    return ClosestPointOnBoundary(worldPoint, paths);
}

void BoxCollider2D::SetSize(glm::vec2 size) {
    // Negative sides become zero: (-2, 3) is stored as (0, 3).
    size_ = glm::max(size, glm::vec2(0.0f));
    MarkShapeChanged();
}

std::vector<Path2D> BoxCollider2D::LocalPaths() const {
    const glm::vec2 half = size_ * 0.5f;
    return {Path2D{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(0, count)));
    MarkShapeChanged();
}

void PolygonCollider2D::SetPath(int index, Path2D points) {
    if (index < 0) return;
    // Setting index 3 when one path exists grows the list to four; paths 1 and 2 stay empty and
    // PointInPaths() skips them.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[index] = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::SetPaths(std::vector<Path2D> paths) {
    paths_ = std::move(paths);
    MarkShapeChanged();
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 worldPoint, std::uint32_t layerMask) {
    for (Collider2D* collider : Collider2D::Active()) {
        if (OnLayer(*collider, layerMask) && collider->OverlapPoint(worldPoint)) return collider;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 worldPoint, std::uint32_t layerMask) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : Collider2D::Active()) {
        if (OnLayer(*collider, layerMask) && collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    }
    return hits;
}

}  // namespace tt
