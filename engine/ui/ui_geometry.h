#pragma once
// Vertex building for UI graphics: plain quads, nine-sliced quads and the
// filled shapes (horizontal, vertical, radial 360) of progress images. All
// positions are in the graphic's local rect space; uvs map the sprite region.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/rect.h"

namespace tt {

struct UIGeometry {
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;

    void Clear();
    bool empty() const { return indices.empty(); }
    // A vertex whose uv is interpolated from its place inside `rect`.
    void AddMappedVertex(glm::vec2 position, const Rect& rect, const Rect& uvRect, Color color);
};

void AddQuad(UIGeometry& geometry, const Rect& rect, const Rect& uvRect, Color color);

// `border` (left, bottom, right, top) in rect units keeps the corners unscaled;
// `uvBorder` is the same border in uv units. Borders larger than the rect shrink
// proportionally so the corners never overlap.
void AddSlicedQuad(UIGeometry& geometry, const Rect& rect, const Rect& uvRect, glm::vec4 border,
                   glm::vec4 uvBorder, Color color);

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left (where the sweep
// starts).
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom, Right, Top, Left };

// Fill amount is clamped to 0..1; 0 adds nothing.
void AddLinearFill(UIGeometry& geometry, const Rect& rect, const Rect& uvRect, FillMethod method, int origin,
                   float amount, Color color);
void AddRadialFill(UIGeometry& geometry, const Rect& rect, const Rect& uvRect, RadialOrigin origin,
                   bool clockwise, float amount, Color color);

}  // namespace tt
