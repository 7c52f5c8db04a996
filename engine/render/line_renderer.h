#pragma once
// A polyline drawn as a ribbon of triangles with rounded caps. Width goes linearly from startWidth at the
// first point to endWidth at the last (by length). The texture coordinate u runs along the line, from 0 at
// the first point to 1 at the last, by length; v runs across it from 0 to 1. Caps carry the u of their end.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tt {

class LineRenderer : public Renderer {
public:
    LineRenderer();

    void SetPositions(std::vector<glm::vec3> positions);
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    const std::vector<glm::vec3>& positions() const { return positions_; }

    void SetWidth(float start, float end);
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetColors(Color start, Color end);
    // Joins the last point back to the first.
    void SetLoop(bool loop);
    bool loop() const { return loop_; }
    // Points are world positions (default) or local to the object.
    bool useWorldSpace = true;
    // Triangles in each half-disc cap (0 = square ends).
    void SetCapSegments(int segments);

    // The ribbon as built for the current points (rebuilt on demand).
    const Mesh& mesh();
    float totalLength() const;

    void Submit(DrawList& list) override;

private:
    void Rebuild();

    std::vector<glm::vec3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = colors::WHITE;
    Color endColor_ = colors::WHITE;
    bool loop_ = false;
    int capSegments_ = 6;
    bool dirty_ = true;
    Mesh mesh_;
};

}  // namespace tt
