/*
 * Appends vertices and triangles for UI shapes to a UIGeometry, so several shapes can share one.
 * Vertices go in through AddMappedVertex, which grows positions, uvs and colours together; the
 * three lists must stay equally long because one index addresses them all. Plain quads, the cells
 * of a sliced quad and linear fills all end in AddMappedQuad, while the radial fill builds a
 * triangle fan of its own.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tt {
namespace {

// Must be read before a shape adds its vertices, as it gives the index of the first one.
std::uint32_t NextIndex(const UIGeometry& geometry) {
    return static_cast<std::uint32_t>(geometry.positions.size());
}

void AddTriangle(UIGeometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

// Where the ray from the rect's centre at `angle` (radians, 0 = +x, counter-
// clockwise) leaves the rect.
glm::vec2 RayToRectEdge(const Rect& rect, float angle) {
    const glm::vec2 centre = rect.center();
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    const glm::vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    // The nearer of the two edge distances wins. In a 200 x 100 rect at 45 degrees, the side is
    // about 141 away and the top about 71, so the ray leaves through the top, 50 right of the
    // centre. A near-zero component is skipped to avoid dividing by it; the direction has length
    // 1, so the other one always sets t.
    float t = std::numeric_limits<float>::infinity();
    if (std::abs(direction.x) > 1e-6f) t = std::min(t, half.x / std::abs(direction.x));
    if (std::abs(direction.y) > 1e-6f) t = std::min(t, half.y / std::abs(direction.y));
    return centre + direction * t;
}

float OriginAngle(RadialOrigin origin) {
    constexpr float HALF_PI = std::numbers::pi_v<float> / 2.0f;
    switch (origin) {
        case RadialOrigin::Bottom:
            return -HALF_PI;
        case RadialOrigin::Right:
            return 0.0f;
        case RadialOrigin::Top:
            return HALF_PI;
        case RadialOrigin::Left:
            return 2.0f * HALF_PI;
    }
    return -HALF_PI;
}

// A quad over `quad` whose uvs are mapped through `mapping`: equal rects give the whole uv rect; a
// smaller quad inside `mapping` cuts the sprite instead of squeezing it.
void AddMappedQuad(UIGeometry& geometry, const Rect& quad, const Rect& mapping, const Rect& uvRect, Color color) {
    const std::uint32_t base = NextIndex(geometry);
    const glm::vec2 lo = quad.min();
    const glm::vec2 hi = quad.max();
    // Corners go counter-clockwise from the minimum corner, so the two triangles below share the
    // diagonal from lo to hi.
    for (glm::vec2 corner : {lo, glm::vec2{hi.x, lo.y}, hi, glm::vec2{lo.x, hi.y}}) {
        geometry.AddMappedVertex(corner, mapping, uvRect, color);
    }
    AddTriangle(geometry, base, base + 1, base + 2);
    AddTriangle(geometry, base, base + 2, base + 3);
}

}  // namespace

void UIGeometry::Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

void UIGeometry::AddMappedVertex(glm::vec2 position, const Rect& rect, const Rect& uvRect, Color color) {
    // A rect without width or height maps to the start of the uv range instead of dividing by
    // zero.
    const glm::vec2 t{rect.width != 0.0f ? (position.x - rect.x) / rect.width : 0.0f,
                      rect.height != 0.0f ? (position.y - rect.y) / rect.height : 0.0f};
    positions.push_back(position);
    uvs.push_back({uvRect.x + uvRect.width * t.x, uvRect.y + uvRect.height * t.y});
    colors.push_back(color);
}

void AddQuad(UIGeometry& geometry, const Rect& rect, const Rect& uvRect, Color color) {
    AddMappedQuad(geometry, rect, rect, uvRect, color);
}

void AddSlicedQuad(UIGeometry& geometry, const Rect& rect, const Rect& uvRect, glm::vec4 border,
                   glm::vec4 uvBorder, Color color) {
    // Shrink the borders when the rect is smaller than both of them together.
    const float scaleX = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.0f;
    // Each axis shrinks on its own: borders of 30 and 50 in a height of 40 scale by 0.5 to 15 and
    // 25, which leaves no middle row.
    const float scaleY = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.0f;
    const std::array<float, 4> xs{rect.x, rect.x + border.x * scaleX, rect.x + rect.width - border.z * scaleX,
                                  rect.x + rect.width};
    const std::array<float, 4> ys{rect.y, rect.y + border.y * scaleY,
                                  rect.y + rect.height - border.w * scaleY, rect.y + rect.height};
    // The uv borders are not scaled, so a shrunken border squeezes its whole part of the sprite
    // rather than cutting it.
    const std::array<float, 4> us{uvRect.x, uvRect.x + uvBorder.x, uvRect.x + uvRect.width - uvBorder.z,
                                  uvRect.x + uvRect.width};
    const std::array<float, 4> vs{uvRect.y, uvRect.y + uvBorder.y, uvRect.y + uvRect.height - uvBorder.w,
                                  uvRect.y + uvRect.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Skips cells that have no area, such as those of a zero border or a collapsed middle.
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            const Rect cellUv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            AddQuad(geometry, cell, cellUv, color);
        }
    }
}

void AddLinearFill(UIGeometry& geometry, const Rect& rect, const Rect& uvRect, FillMethod method, int origin,
                   float amount, Color color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    Rect filled = rect;
    if (method == FillMethod::Horizontal) {
        filled.width = rect.width * amount;
        // Filling from the right moves the start: a quarter of a rect 200 wide at x = 0 is 50 wide
        // and begins at 150.
        if (origin == static_cast<int>(FillOrigin::Right)) filled.x = rect.x + rect.width - filled.width;
    } else {
        filled.height = rect.height * amount;
        if (origin == static_cast<int>(FillOrigin::Top)) filled.y = rect.y + rect.height - filled.height;
    }
    // Mapping through the full rect makes the fill reveal the sprite: that right-hand quarter
    // shows the last quarter of the uv range.
    AddMappedQuad(geometry, filled, rect, uvRect, color);
}

void AddRadialFill(UIGeometry& geometry, const Rect& rect, const Rect& uvRect, RadialOrigin origin,
                   bool clockwise, float amount, Color color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
    const float start = OriginAngle(origin);
    // The sign gives the direction; the fan angles below are unsigned distances from the start,
    // measured along the sweep.
    const float sweep = amount * TWO_PI * (clockwise ? -1.0f : 1.0f);

    // Fan points: the sweep's two ends plus every rect corner inside the sweep,
    // in sweep order, so the fan follows the rect's edges exactly.
    const glm::vec2 centre = rect.center();
    std::vector<float> angles{0.0f};
    for (glm::vec2 corner : {rect.min(), glm::vec2{rect.x + rect.width, rect.y}, rect.max(),
                             glm::vec2{rect.x, rect.y + rect.height}}) {
        float offset = std::atan2(corner.y - centre.y, corner.x - centre.x) - start;
        if (clockwise) offset = -offset;
        // fmod keeps the sign of its input, so two full turns are added first to bring each offset
        // into 0 up to one turn.
        offset = std::fmod(offset + 2.0f * TWO_PI, TWO_PI);
        // The bounds are strict because both ends of the sweep are added separately.
        if (offset > 0.0f && offset < std::abs(sweep)) angles.push_back(offset);
    }
    angles.push_back(std::abs(sweep));
    std::sort(angles.begin(), angles.end());

    const std::uint32_t centreIndex = NextIndex(geometry);
    geometry.AddMappedVertex(centre, rect, uvRect, color);
    for (float offset : angles) {
        const float angle = start + (clockwise ? -offset : offset);
        geometry.AddMappedVertex(RayToRectEdge(rect, angle), rect, uvRect, color);
    }
    // A quarter sweep from the bottom of a square, counter-clockwise, has offsets of 0, 45 and 90
    // degrees: three edge points and two triangles. A full turn has both ends and four corners, so
    // six points and five triangles.
    for (std::uint32_t i = 1; i + 1 < angles.size() + 1; ++i) {
        // Counter-clockwise winding either way; the UI draws without culling.
        AddTriangle(geometry, centreIndex, centreIndex + i, centreIndex + i + 1);
    }
}

}  // namespace tt
