/*
 * Stores triangle geometry under a resource id that stays the same for the mesh's lifetime.
 * Replacing or clearing an array raises the version, and destruction asks the current device to
 * release whatever it holds under that id.
 */
#include "engine/render/mesh.h"

#include <glm/common.hpp>

#include "engine/render/graphics.h"
#include "engine/render/resource_id.h"

namespace tt {

Mesh::Mesh() : id_(AllocateResourceId()) {}

Mesh::~Mesh() {
    Graphics::ReleaseResource(id_);
}

std::shared_ptr<Mesh> Mesh::Quad(glm::vec2 size, glm::vec2 pivot) {
    auto mesh = Create();
    // Size (2,4) with pivot (0.5,0.5) spans (-1,-2) to (1,2); pivot (0,0) puts the lower left
    // corner at the origin.
    const glm::vec2 lo = -pivot * size, hi = (glm::vec2(1.0f) - pivot) * size;
    mesh->SetVertices({{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles share the diagonal 0-2 and run counter-clockwise for positive sizes.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

void Mesh::Clear() {
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
    ++version_;
}

void Mesh::SetVertices(std::vector<glm::vec3> positions) {
    positions_ = std::move(positions);
    ++version_;
}

void Mesh::SetUVs(std::vector<glm::vec2> uvs) {
    uvs_ = std::move(uvs);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    indices_ = std::move(indices);
    ++version_;
}

void Mesh::GetBounds(glm::vec3& min, glm::vec3& max) const {
    if (positions_.empty()) {
        min = max = glm::vec3(0.0f);
        return;
    }
    // Starting from a real point keeps the origin out of the bounds when the mesh lies away from
    // it.
    min = max = positions_.front();
    for (const auto& p : positions_) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

}  // namespace tt
