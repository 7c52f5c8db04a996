#pragma once
// A colour area: the triangulated shape of an authored colour spline, the brush marks the
// player scribbles into it, and coverage of its check points. The painted texture sits
// behind AreaPaintTarget so that all of this runs without a renderer.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "game/drawing/brush_marks.h"
#include "game/drawing/mesh_data.h"

namespace game {

// The area's own render texture.
class AreaPaintTarget {
public:
    virtual ~AreaPaintTarget() = default;
    // Clears colour only (depth and stencil stay).
    virtual void Clear(glm::vec4 color) = 0;
    // Paints settled marks (world positions) with the draw material; centerSize maps world
    // positions into the texture: uv = (p − center) / size + 0.5.
    virtual void DrawMarks(const MeshData& marks, glm::vec4 centerSize) = 0;
};

class ColorArea {
public:
    static constexpr float COVER_RADIUS = 7.0f;
    static constexpr int NO_ORDER = -100;

    glm::vec2 startPos{0.0f};
    glm::vec2 galleryCamPosition{0.0f};
    int targetOrthographicSize = 92;
    glm::vec4 colorA{1, 0, 0, 1}, colorB{1, 0, 0, 1}, colorC{1, 0, 0, 1};
    bool chooseRightColor = false;
    int rightColorIndex = 0;
    // The colour settled marks and fills use (the draw material's "_Color").
    glm::vec4 drawColor{1, 1, 1, 1};

    void Initialize(const std::vector<glm::vec2>& polygon, bool useBound);
    void Initialize(const std::vector<std::vector<glm::vec2>>& polygons, bool useBound);
    // Installs the render texture sized for the area (see AreaTextureSize) and clears it.
    void SetPaintTarget(std::unique_ptr<AreaPaintTarget> target);

    void SetAreaPoints(const std::vector<glm::vec2>& points);
    void SetLayerOrder(int order) { layerOrder_ = order; }
    int LayerOrder() const { return layerOrder_; }

    void Draw(glm::vec2 from, glm::vec2 to);
    void CheckAreaPoints(glm::vec2 from, glm::vec2 to, float radius);
    // Grows live marks and paints those that have settled; runs after each frame's updates.
    void LateUpdate(float dt);
    void Fill() { FillWithColor(drawColor); }
    void FillWithColor(glm::vec4 color);
    void ResetState();

    // A check point picked by `random01` in [0, 1) over indices 0 to count − 2: the last
    // check point is never picked. An area without check points gives its centre.
    glm::vec2 GetRandomAreaPoint(float random01) const;
    float GetDrawLength() const { return drawLength_; }
    bool IsCompleted() const { return isCompleted_; }
    bool IsFilled() const { return isFilled_; }

    glm::vec2 Center() const { return center_; }
    glm::vec2 Size() const { return size_; }
    const MeshData& AreaMesh() const { return mesh_; }
    const MeshData& LiveMarkMesh() const { return tempDrawMesh_; }
    const std::vector<DrawSegment>& LiveMarks() const { return tempDrawSegments_; }
    const std::vector<glm::vec2>& CheckPoints() const { return cachedAreaPoints_; }
    const std::vector<glm::vec2>& UncoveredPoints() const { return runtimeAreaPoints_; }
    const std::vector<std::vector<glm::vec2>>& Polygons() const { return polygons_; }
    // Simplified boundary paths when built with a colour bound.
    const std::optional<std::vector<std::vector<glm::vec2>>>& ColliderPaths() const { return colliderPaths_; }
    // The point of the collider nearest to `p`: `p` itself inside the area.
    glm::vec2 ClosestPoint(glm::vec2 p) const;

private:
    std::vector<std::vector<glm::vec2>> polygons_;
    MeshData mesh_, tempDrawMesh_, snapDrawMesh_;
    std::vector<DrawSegment> tempDrawSegments_, snapDrawSegments_;
    std::vector<glm::vec2> cachedAreaPoints_, runtimeAreaPoints_;
    std::optional<std::vector<std::vector<glm::vec2>>> colliderPaths_;
    std::unique_ptr<AreaPaintTarget> target_;
    glm::vec2 center_{0.0f}, size_{0.0f};
    int layerOrder_ = NO_ORDER;
    float drawLength_ = 0.0f;
    bool isCompleted_ = false;
    bool isFilled_ = false;
};

}  // namespace game
