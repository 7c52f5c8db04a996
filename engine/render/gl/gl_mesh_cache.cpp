/*
 * Mirrors meshes into OpenGL buffers, keyed by mesh id. Bind() creates a vertex array and two
 * buffers the first time it meets an id, calls Upload() when the stored version differs from the
 * mesh's, and leaves the vertex array bound when the mesh can be drawn. Creating, filling and
 * deleting buffers all issue GL calls, so the context must be current, including when the cache is
 * destroyed.
 */
#include "engine/render/gl/gl_mesh_cache.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/render/gl/gl_program_cache.h"

namespace tt::gl {

namespace {
// Position (3), UV (2) and colour (4): 9 floats, or 36 bytes, per vertex. The writes in Upload()
// and the attribute offsets in Bind() must match this order.
constexpr int FLOATS_PER_VERTEX = 3 + 2 + 4;
}

MeshCache::~MeshCache() {
    for (auto& [id, entry] : entries_) {
        glDeleteVertexArrays(1, &entry.vao);
        glDeleteBuffers(1, &entry.vbo);
        glDeleteBuffers(1, &entry.ibo);
    }
}

void MeshCache::Upload(const Mesh& mesh, Entry& entry) {
    const auto& positions = mesh.vertices();
    const auto& uvs = mesh.uvs();
    const auto& colors = mesh.colors();
    const auto& indices = mesh.triangles();
    const std::size_t count = positions.size();

    // Recorded before the index check, so a bad mesh is reported once per version and not on every
    // Bind().
    entry.version = mesh.version();
    const bool inRange =
        std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < count; });
    if (!inRange) spdlog::error("Mesh {} has indices beyond its {} vertices; not drawn", mesh.id(), count);
    entry.drawable = inRange && !indices.empty();
    if (!entry.drawable) return;

    scratch_.resize(count * FLOATS_PER_VERTEX);
    float* out = scratch_.data();
    for (std::size_t i = 0; i < count; ++i) {
        // UV and colour arrays may be shorter than the positions; missing entries become (0, 0)
        // and white.
        const glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
        const Color color = i < colors.size() ? colors[i] : colors::WHITE;
        *out++ = positions[i].x;
        *out++ = positions[i].y;
        *out++ = positions[i].z;
        *out++ = uv.x;
        *out++ = uv.y;
        *out++ = color.r;
        *out++ = color.g;
        *out++ = color.b;
        *out++ = color.a;
    }
    const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The index buffer binding belongs to the vertex array, so this one must be bound first, or
    // another mesh's array would be changed.
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
}

bool MeshCache::Bind(const Mesh& mesh) {
    auto it = entries_.find(mesh.id());
    if (it == entries_.end()) {
        Entry entry;
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ibo);
        glBindVertexArray(entry.vao);
        // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at the time of the
        // call, so the vertex buffer is bound before the attributes are described. Later uploads
        // refill the same buffer, so this setup is needed only once.
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
        constexpr GLsizei stride = FLOATS_PER_VERTEX * sizeof(float);
        glEnableVertexAttribArray(ATTRIBUTE_POSITION);
        glVertexAttribPointer(ATTRIBUTE_POSITION, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(ATTRIBUTE_UV);
        glVertexAttribPointer(ATTRIBUTE_UV, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(ATTRIBUTE_COLOR);
        glVertexAttribPointer(ATTRIBUTE_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(5 * sizeof(float)));
        it = entries_.emplace(mesh.id(), entry).first;
    }
    Entry& entry = it->second;
    if (entry.version != mesh.version()) Upload(mesh, entry);
    if (!entry.drawable) return false;
    glBindVertexArray(entry.vao);
    return true;
}

void MeshCache::Release(std::uint64_t id) {
    const auto it = entries_.find(id);
    // A mesh that was never bound has no entry, so releasing it does nothing.
    if (it == entries_.end()) return;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    entries_.erase(it);
}

}  // namespace tt::gl
