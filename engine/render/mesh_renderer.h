#pragma once
// Draws a mesh with the object's transform.
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tt {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    void Submit(DrawList& list) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace tt
