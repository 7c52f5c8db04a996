#pragma once
// Draws the screen-space canvases over the world cameras, as a screen overlay
// of the render pipeline. Each frame it walks the active canvases in
// sortingOrder, builds every visible graphic's geometry in screen pixels
// (colours multiplied by tint and canvas-group alpha), merges neighbours that
// share a texture and material into one mesh, and submits the batches in UI
// order. The first enabled Canvas installs it; nothing else is needed.
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_pipeline.h"

namespace tt {

class UIRenderer : public ScreenOverlay {
public:
    // The process-wide renderer, registered with the render pipeline on first use.
    static UIRenderer& Install();

    UIRenderer();
    ~UIRenderer() override;

    // Above the default overlays: the UI is the top layer.
    int overlayOrder() const override { return 100; }
    // Fills `list` with this frame's UI draw items (meshes stay valid until the next call).
    void SubmitOverlay(DrawList& list) override;

private:
    Mesh& NextMesh();

    std::shared_ptr<Material> defaultMaterial_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    size_t meshesUsed_ = 0;
};

}  // namespace tt
