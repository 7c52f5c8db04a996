#pragma once
// Vertex arrays for meshes: one interleaved buffer (position, uv, colour) and an index buffer each.
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace tt::gl {

class MeshCache {
public:
    ~MeshCache();
    // Binds the mesh's vertex array, uploading it first when it changed. False when the mesh cannot be
    // drawn (empty, or an index out of range: such a mesh is skipped rather than handed to the driver).
    bool Bind(const Mesh& mesh);
    void Release(std::uint64_t id);

private:
    struct Entry {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        std::uint64_t version = 0;
        bool drawable = false;
    };
    void Upload(const Mesh& mesh, Entry& entry);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<float> scratch_;
};

}  // namespace tt::gl
