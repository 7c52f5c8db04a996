#pragma once
// CPU-side triangle geometry built by the drawing code; the renderers upload it as it is.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        uvs.clear();
        indices.clear();
    }
};

}  // namespace game
