/*
 * Turns a list of points into a ribbon mesh and submits it for drawing. Setters that affect the
 * shape or colours only mark the mesh dirty; the next call to mesh(), also made by Submit,
 * rebuilds it once however many changes came before. Rebuilding measures the line, finds a
 * direction for each segment, places two vertices per point, joins them with quads and then adds
 * the end caps. Directions and widths are worked out in the xy plane, while z is copied from the
 * points.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/transform.h"
#include "engine/render/default_materials.h"

namespace tt {

namespace {
constexpr float MIN_SEGMENT = 0.00001f;
constexpr float MAX_MITER = 2.0f;  // longer miters (very sharp turns) are clipped

// A quarter turn counter-clockwise: (1,0) becomes (0,1).
glm::vec2 Perpendicular(glm::vec2 d) {
    return {-d.y, d.x};
}
}  // namespace

LineRenderer::LineRenderer() {
    SetSharedMaterial(DefaultSpriteMaterial());
    mesh_.MarkDynamic();
}

void LineRenderer::SetPositions(std::vector<glm::vec3> positions) {
    positions_ = std::move(positions);
    dirty_ = true;
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    // An index out of range is ignored and leaves the mesh clean.
    if (index < 0 || index >= positionCount()) return;
    positions_[index] = position;
    dirty_ = true;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : glm::vec3(0.0f);
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
    dirty_ = true;
}

void LineRenderer::SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
    dirty_ = true;
}

void LineRenderer::SetColors(Color start, Color end) {
    startColor_ = start;
    endColor_ = end;
    dirty_ = true;
}

void LineRenderer::SetLoop(bool loop) {
    loop_ = loop;
    dirty_ = true;
}

void LineRenderer::SetCapSegments(int segments) {
    // The upper limit bounds the vertices that one cap can add.
    capSegments_ = std::clamp(segments, 0, 32);
    dirty_ = true;
}

float LineRenderer::totalLength() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < positions_.size(); ++i)
        length += glm::distance(positions_[i - 1], positions_[i]);
    // The closing segment counts only with more than two points, the same condition Rebuild uses
    // to add it.
    if (loop_ && positions_.size() > 2) length += glm::distance(positions_.back(), positions_.front());
    return length;
}

const Mesh& LineRenderer::mesh() {
    if (dirty_) Rebuild();
    return mesh_;
}

void LineRenderer::Rebuild() {
    dirty_ = false;
    // Works on a copy, so the closing point of a loop never enters positions_.
    std::vector<glm::vec3> points = positions_;
    if (loop_ && points.size() > 2) points.push_back(points.front());

    mesh_.Clear();
    auto& vertices = mesh_.editVertices();
    auto& uvs = mesh_.editUVs();
    auto& colors = mesh_.editColors();
    auto& indices = mesh_.editTriangles();

    const std::size_t n = points.size();
    // Running length up to each point. Segments of length 1 and 3 give 0, 1 and 4, so u becomes 0,
    // 0.25 and 1.
    std::vector<float> distance(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i)
        distance[i] = distance[i - 1] + glm::distance(points[i - 1], points[i]);
    const float total = n ? distance.back() : 0.0f;
    // Leaves an empty mesh when there is no line to draw, and keeps the later division by total
    // away from zero.
    if (n < 2 || total <= MIN_SEGMENT) {
        mesh_.MarkChanged();
        return;
    }

    // Direction of the segment leaving each point, skipping zero-length segments in both directions.
    std::vector<glm::vec2> outgoing(n, glm::vec2(0.0f));
    glm::vec2 last(0.0f);
    // Walks backwards so that a zero-length segment can take the direction of the next real one.
    for (std::size_t i = n - 1; i-- > 0;) {
        const glm::vec2 d = glm::vec2(points[i + 1] - points[i]);
        if (glm::length(d) > MIN_SEGMENT) last = glm::normalize(d);
        outgoing[i] = last;
    }
    // The first point has no segment before it, so it starts with the outgoing direction and gets
    // a square end.
    glm::vec2 incoming = outgoing.front();
    auto u = [&](std::size_t i) { return distance[i] / total; };
    auto width = [&](float t) { return startWidth_ + (endWidth_ - startWidth_) * t; };
    auto color = [&](float t) { return startColor_ + (endColor_ - startColor_) * t; };

    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            const glm::vec2 d = glm::vec2(points[i] - points[i - 1]);
            if (glm::length(d) > MIN_SEGMENT) incoming = glm::normalize(d);
        }
        const glm::vec2 out = i + 1 < n ? outgoing[i] : incoming;
        glm::vec2 tangent = incoming + out;
        // On a full reversal the two directions cancel out and cannot be normalised, so the
        // outgoing one is used.
        tangent = glm::length(tangent) > MIN_SEGMENT ? glm::normalize(tangent) : out;
        const glm::vec2 normal = Perpendicular(tangent);
        // This is the cosine of half the turn angle, and dividing by it keeps the ribbon's width
        // through a bend. A right angle gives about 0.707, so a half width of 0.5 grows to about
        // 0.707. The floor of 0.5 limits the growth to double.
        const float cosine = std::max(glm::dot(normal, Perpendicular(out)), 1.0f / MAX_MITER);
        const float t = u(i);
        const float half = width(t) * 0.5f / cosine;
        const glm::vec2 p(points[i]);
        vertices.emplace_back(p - normal * half, points[i].z);
        vertices.emplace_back(p + normal * half, points[i].z);
        uvs.emplace_back(t, 0.0f);
        uvs.emplace_back(t, 1.0f);
        colors.push_back(color(t));
        colors.push_back(color(t));
        if (i > 0) {
            // Point i owns vertices 2i and 2i+1, so base is the previous pair. For i = 1 the
            // triangles are 0,2,1 and 1,2,3. This numbering needs the caps to be appended after
            // all ribbon vertices.
            const auto base = static_cast<std::uint32_t>(2 * (i - 1));
            indices.insert(indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        }
    }

    // Half-disc caps, fanned around each end point, facing away from the line.
    auto addCap = [&](std::size_t end, glm::vec2 facing, float t) {
        // A loop has no open ends to cover.
        if (capSegments_ <= 0 || loop_) return;
        const float half = width(t) * 0.5f;
        const glm::vec2 centre(points[end]);
        const auto centreIndex = static_cast<std::uint32_t>(vertices.size());
        vertices.emplace_back(centre, points[end].z);
        uvs.emplace_back(t, 0.5f);
        colors.push_back(color(t));
        const glm::vec2 side = Perpendicular(facing);
        // Sweeps from one side through facing to the other side. Six segments make steps of 30
        // degrees and need seven rim points, hence the inclusive bound.
        for (int k = 0; k <= capSegments_; ++k) {
            const float angle = glm::pi<float>() * static_cast<float>(k) / capSegments_;
            const glm::vec2 dir = side * std::cos(angle) + facing * std::sin(angle);
            vertices.emplace_back(centre + dir * half, points[end].z);
            uvs.emplace_back(t, 0.5f + 0.5f * std::cos(angle));
            colors.push_back(color(t));
            if (k > 0) {
                const auto v = static_cast<std::uint32_t>(vertices.size() - 1);
                indices.insert(indices.end(), {centreIndex, v - 1, v});
            }
        }
    };
    // The start cap looks back against the first segment. By now incoming holds the direction of
    // the last real segment, which the end cap follows.
    addCap(0, -outgoing.front(), 0.0f);
    addCap(n - 1, incoming, 1.0f);
    mesh_.MarkChanged();
}

void LineRenderer::Submit(DrawList& list) {
    // Checked before mesh(), so a line without a material costs no rebuild.
    if (!activeMaterial()) return;
    const Mesh& ribbon = mesh();
    if (ribbon.indexCount() == 0) return;
    DrawItem item = MakeItem(ribbon);
    // World positions are already final, so they take the identity instead of the object's
    // transform.
    item.model = useWorldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix();
    list.Submit(std::move(item));
}

}  // namespace tt
