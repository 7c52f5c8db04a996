#pragma once
// Merges runs of consecutive batchable draw items (same material, same main texture, no per-renderer
// overrides) into one world-space mesh each, so a run costs one draw call.
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"

namespace tt {

class SpriteBatcher {
public:
    void Draw(RenderDevice& device, const DrawList& list, const glm::mat4& viewProjection);

private:
    Mesh& NextBatchMesh();

    std::vector<std::unique_ptr<Mesh>> meshes_;  // reused every frame
    std::size_t used_ = 0;
};

}  // namespace tt
