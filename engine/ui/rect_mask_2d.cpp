/*
 * Finds the screen area an object may draw in and cuts triangles down to it. ClipRectFor walks up
 * the parents and intersects the rects of the masks it meets. ClipGeometry takes such a rect,
 * passes each triangle through four half-plane cuts in turn, and fans what remains back into
 * triangles. Both work in the same screen space, so positions must already be on screen before the
 * cut.
 */
#include "engine/ui/rect_mask_2d.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace tt {
namespace {

struct ClipVertex {
    glm::vec2 position;
    glm::vec2 uv;
    Color color;
};

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            a.color + (b.color - a.color) * t};
}

// One Sutherland-Hodgman pass against the half plane `axis` {<=, >=} `limit`.
std::vector<ClipVertex> ClipAgainst(const std::vector<ClipVertex>& polygon, int axis, float limit,
                                    bool keepBelow) {
    std::vector<ClipVertex> out;
    const auto inside = [&](const ClipVertex& v) {
        return keepBelow ? v.position[axis] <= limit : v.position[axis] >= limit;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& current = polygon[i];
        const ClipVertex& next = polygon[(i + 1) % polygon.size()];
        if (inside(current)) out.push_back(current);
        // An edge that changes sides adds its crossing point. Its ends then differ on this axis,
        // so the division is never by zero. With limit 10, an edge from 4 to 16 gives t = 0.5.
        if (inside(current) != inside(next)) {
            const float t = (limit - current.position[axis]) / (next.position[axis] - current.position[axis]);
            out.push_back(Lerp(current, next, t));
        }
    }
    return out;
}

}  // namespace

std::optional<Rect> RectMask2D::ClipRectFor(const GameObject& object) {
    std::optional<Rect> clip;
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const RectMask2D* mask = t->gameObject().GetComponent<RectMask2D>();
        const RectTransform* rect = t->gameObject().GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !rect) continue;
        const auto corners = rect->GetScreenCorners();
        glm::vec2 lo = corners[0];
        glm::vec2 hi = corners[0];
        for (glm::vec2 c : corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        if (clip) {
            // Disjoint masks must not give a negative size, so hi is held at lo or above: 0..100
            // against 150..200 gives lo = hi = 150 and width 0.
            lo = glm::max(lo, clip->min());
            hi = glm::max(lo, glm::min(hi, clip->max()));
        }
        clip = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return clip;
}

void ClipGeometry(UIGeometry& geometry, const Rect& clip) {
    UIGeometry clipped;
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        std::vector<ClipVertex> polygon;
        for (size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = geometry.indices[i + k];
            polygon.push_back({geometry.positions[v], geometry.uvs[v], geometry.colors[v]});
        }
        polygon = ClipAgainst(polygon, 0, clip.x, false);
        polygon = ClipAgainst(polygon, 0, clip.x + clip.width, true);
        polygon = ClipAgainst(polygon, 1, clip.y, false);
        polygon = ClipAgainst(polygon, 1, clip.y + clip.height, true);
        if (polygon.size() < 3) continue;
        const auto base = static_cast<std::uint32_t>(clipped.positions.size());
        for (const ClipVertex& v : polygon) {
            clipped.positions.push_back(v.position);
            clipped.uvs.push_back(v.uv);
            clipped.colors.push_back(v.color);
        }
        // The clipped triangle is still convex, so a fan from its first vertex covers it: four
        // vertices give (0,1,2) and (0,2,3), offset by base.
        for (std::uint32_t k = 1; k + 1 < polygon.size(); ++k)
            clipped.indices.insert(clipped.indices.end(), {base, base + k, base + k + 1});
    }
    geometry = std::move(clipped);
}

}  // namespace tt
