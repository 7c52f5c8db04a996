#pragma once
// Triangle geometry in local space: positions, optional uvs and colours (missing ones read as (0,0) and
// white), 32-bit indices. Every change bumps the version, which tells devices to upload again.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/color.h"

namespace tt {

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }
    // A w × h quad centred on `pivot` offset: corners at -pivot*size .. (1-pivot)*size, uvs 0..1.
    static std::shared_ptr<Mesh> Quad(glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

    // Hint that the mesh is rebuilt often (devices keep streaming buffers for it).
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    // Empties every array (keeping its capacity, for meshes rebuilt in place).
    void Clear();
    void SetVertices(std::vector<glm::vec3> positions);
    void SetUVs(std::vector<glm::vec2> uvs);
    void SetColors(std::vector<Color> colors);
    void SetTriangles(std::vector<std::uint32_t> indices);

    // In-place editing for per-frame rebuilds without reallocation; call MarkChanged() when done.
    std::vector<glm::vec3>& editVertices() { return positions_; }
    std::vector<glm::vec2>& editUVs() { return uvs_; }
    std::vector<Color>& editColors() { return colors_; }
    std::vector<std::uint32_t>& editTriangles() { return indices_; }
    void MarkChanged() { ++version_; }

    const std::vector<glm::vec3>& vertices() const { return positions_; }
    const std::vector<glm::vec2>& uvs() const { return uvs_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& triangles() const { return indices_; }
    int vertexCount() const { return static_cast<int>(positions_.size()); }
    int indexCount() const { return static_cast<int>(indices_.size()); }

    // Local-space bounds of the positions ((0,0),(0,0) when empty).
    void GetBounds(glm::vec3& min, glm::vec3& max) const;

private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    bool dynamic_ = false;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace tt
