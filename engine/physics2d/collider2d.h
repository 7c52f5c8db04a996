#pragma once
// 2D colliders for point queries (no simulation). A collider's shape is given
// in its object's local space and follows the object's world transform; it
// belongs to the object's layer.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics2d/polygon_geometry.h"

namespace tt {

class Collider2D : public Component {
public:
    glm::vec2 offset{0.0f};

    // Is the world point inside the shape (edges included)?
    bool OverlapPoint(glm::vec2 worldPoint) const;
    // The point of the shape nearest to `worldPoint`; points inside stay where they are.
    glm::vec2 ClosestPoint(glm::vec2 worldPoint) const;

    // The shape's outline(s) in world space.
    const std::vector<Path2D>& worldPaths() const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider2D*>& Active();

protected:
    // The outline(s) in local space, offset not applied.
    virtual std::vector<Path2D> LocalPaths() const = 0;
    // Subclasses call this when their shape changes.
    void MarkShapeChanged() { shapeVersion_++; }

private:
    mutable std::vector<Path2D> worldPaths_;
    mutable std::uint64_t cachedWorldVersion_ = UINT64_MAX;
    mutable std::uint64_t cachedShapeVersion_ = UINT64_MAX;
    mutable glm::vec2 cachedOffset_{0.0f};
    std::uint64_t shapeVersion_ = 0;
};

// An axis-aligned box in local space, centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size);

protected:
    std::vector<Path2D> LocalPaths() const override;

private:
    glm::vec2 size_{1.0f};
};

// One or more closed outlines in local space; containment is even-odd, so a
// path inside another cuts a hole.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    const Path2D& GetPath(int index) const { return paths_.at(index); }
    void SetPath(int index, Path2D points);
    const std::vector<Path2D>& paths() const { return paths_; }
    void SetPaths(std::vector<Path2D> paths);

protected:
    std::vector<Path2D> LocalPaths() const override { return paths_; }

private:
    std::vector<Path2D> paths_;
};

class Physics2D {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    // The first active collider on a layer in `layerMask` containing the point, or nullptr.
    static Collider2D* OverlapPoint(glm::vec2 worldPoint, std::uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(glm::vec2 worldPoint,
                                                    std::uint32_t layerMask = ALL_LAYERS);
};

}  // namespace tt
