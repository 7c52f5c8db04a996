/*
 * Walks a polyline in steps of equal length and adds a square of two triangles at each stop.
 * Generate discards the previous result first, and AddDot extends the mesh and the list of centres
 * together, so dot i owns the four vertices from 4 * i.
 */
#include "game/drawing/dot_line_generator.h"

#include <glm/geometric.hpp>

namespace game {

void DotLineGenerator::AddDot(glm::vec2 p) {
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{p.x - radius, p.y - radius, 0.0f},
                                               {p.x - radius, p.y + radius, 0.0f},
                                               {p.x + radius, p.y - radius, 0.0f},
                                               {p.x + radius, p.y + radius, 0.0f}});
    mesh.uvs.insert(mesh.uvs.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    dots_.push_back(p);
}

void DotLineGenerator::Generate(const std::vector<glm::vec2>& points, int dotCount, float spacing) {
    mesh.Clear();
    dots_.clear();
    if (points.empty() || dotCount <= 0) return;
    size_t segment = 0;
    glm::vec2 position = points[0];
    // Guards against a zero spacing on a zero-length stroke: every dot then sits on the start.
    while (static_cast<int>(dots_.size()) < dotCount) {
        // Distance still to go before the next dot, carried across corners. On (0,0), (10,0),
        // (10,10) with spacing 5, four dots land on (5,0), (10,0), (10,5) and (10,10).
        float rest = spacing;
        bool ranOut = false;
        while (true) {
            // Past the end, one closing dot is placed on the last point and the walk stops, so
            // there may be fewer dots than asked for.
            if (segment + 1 >= points.size()) {
                position = points.back();
                ranOut = true;
                break;
            }
            const float left = glm::distance(position, points[segment + 1]);
            if (rest <= left) {
                if (left > 0.0f) position += (points[segment + 1] - position) * (rest / left);
                break;
            }
            rest -= left;
            position = points[++segment];
        }
        AddDot(position);
        if (ranOut) break;
    }
}

}  // namespace game
