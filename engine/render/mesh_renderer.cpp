/*
 * Submits the mesh with the object's transform, and skips it when mesh, indices or material are
 * missing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace tt {

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh_ || mesh_->indexCount() == 0 || !activeMaterial()) return;
    DrawItem item = MakeItem(*mesh_);
    item.model = transform().localToWorldMatrix();
    list.Submit(std::move(item));
}

}  // namespace tt
