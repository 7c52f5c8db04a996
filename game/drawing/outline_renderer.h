#pragma once
// The scene side of a traced outline: one child object per stroke with its line, its two end
// dots and its dotted guide, kept in step with the MasterOutline it owns.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/drawing_materials.h"
#include "game/drawing/master_outline.h"

namespace game {

class OutlineRenderer : public tt::Component {
public:
    static constexpr int LINE_SORTING_ORDER = 0;

    MasterOutline outline;

    // Builds the strokes (MasterOutline::Initialize) and their scene objects.
    void Initialize(const std::vector<SplineCurve>& curves, const DrawingMaterials& materials);
    // Lines and dots of every stroke take this shared material (decoration outlines).
    void SetLineMaterial(std::shared_ptr<tt::Material> material);
    // Pushes the strokes' state to their renderers; also runs after every frame.
    void Sync();
    void LateUpdate() override { Sync(); }

    struct StrokeView {
        tt::Handle<tt::LineRenderer> line;
        tt::Handle<tt::SpriteRenderer> startDot, endDot;
        tt::Handle<tt::GameObject> guide;
    };
    const std::vector<StrokeView>& Strokes() const { return strokes_; }

private:
    std::vector<StrokeView> strokes_;
    std::vector<std::shared_ptr<tt::Mesh>> guideMeshes_;
    bool sharedLineMaterial_ = false;  // lines draw in full with a shared material
};

}  // namespace game
