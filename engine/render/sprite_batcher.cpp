/*
 * Walks a sorted draw list and merges neighbouring compatible items into one mesh, so that a run
 * costs a single draw call. Only neighbours are merged, which preserves the sorted order. Batch
 * meshes are kept and reused by later Draw calls.
 */
#include "engine/render/sprite_batcher.h"

namespace tt {

namespace {
// Property overrides rule out merging, because one draw call carries a single set of them.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.batchable && b.batchable && !a.properties && !b.properties && a.material == b.material &&
           a.mainTexture == b.mainTexture;
}
}  // namespace

// Each run within one Draw gets its own mesh; the pool grows only when a list has more runs than
// any before it.
Mesh& SpriteBatcher::NextBatchMesh() {
    if (used_ == meshes_.size()) {
        meshes_.push_back(std::make_unique<Mesh>());
        meshes_.back()->MarkDynamic();
    }
    return *meshes_[used_++];
}

void SpriteBatcher::Draw(RenderDevice& device, const DrawList& list, const glm::mat4& viewProjection) {
    used_ = 0;
    const auto& items = list.items();
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin + 1;
        while (end < items.size() && SameBatch(items[begin], items[end])) ++end;
        if (end - begin == 1) {
            device.Draw(items[begin], viewProjection);
            begin = end;
            continue;
        }
        Mesh& batch = NextBatchMesh();
        batch.Clear();
        auto& positions = batch.editVertices();
        auto& uvs = batch.editUVs();
        auto& colors = batch.editColors();
        auto& indices = batch.editTriangles();
        for (std::size_t i = begin; i < end; ++i) {
            const Mesh& mesh = *items[i].mesh;
            // Indices of each mesh start at 0, so they are shifted past the vertices already
            // added: after a 4-vertex quad, index 2 becomes 6.
            const auto base = static_cast<std::uint32_t>(positions.size());
            for (const auto& p : mesh.vertices()) positions.emplace_back(items[i].model * glm::vec4(p, 1.0f));
            for (int v = 0; v < mesh.vertexCount(); ++v) {
                // Missing UVs and colours are padded to keep all arrays the same length as the
                // positions.
                uvs.push_back(v < static_cast<int>(mesh.uvs().size()) ? mesh.uvs()[v] : glm::vec2(0.0f));
                colors.push_back(v < static_cast<int>(mesh.colors().size()) ? mesh.colors()[v]
                                                                            : colors::WHITE);
            }
            for (std::uint32_t index : mesh.triangles()) indices.push_back(base + index);
        }
        batch.MarkChanged();
        DrawItem merged = items[begin];
        merged.mesh = &batch;
        // The vertices already include each item's model matrix, so applying the first item's
        // again would move them twice.
        merged.model = glm::mat4(1.0f);
        device.Draw(merged, viewProjection);
        // A run of 5 items adds 4, as one of them accounts for the draw call itself.
        device.stats().batchedItems += static_cast<int>(end - begin - 1);
        begin = end;
    }
}

}  // namespace tt
