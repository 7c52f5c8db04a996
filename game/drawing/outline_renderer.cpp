/*
 * Builds the scene objects for the outline's strokes and keeps them matched to its state.
 * Initialize gives each stroke a child object with a line, two dots and a guide, stored in the
 * order of outline.subOutlines so that Sync can pair them by index. The line's full geometry is
 * set once; tracing progress reaches it only through the material value _DrawUVDistance.
 * SetLineMaterial switches the strokes to a shared material, after which Sync no longer writes
 * that value.
 */
#include "game/drawing/outline_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "game/drawing/mesh_upload.h"

namespace game {

void OutlineRenderer::Initialize(const std::vector<SplineCurve>& curves, const DrawingMaterials& materials) {
    outline.Initialize(curves);
    const auto dotSprite = tt::Sprite::Create(materials.roundDot, {}, {0.5f, 0.5f},
                                              static_cast<float>(materials.roundDot->width()));
    int index = 0;
    for (const auto& stroke : outline.subOutlines) {
        tt::GameObject& object = tt::GameObject::Create("SubOutline" + std::to_string(index++), &transform());
        StrokeView view;
        view.line = object.AddComponent<tt::LineRenderer>();
        std::vector<glm::vec3> positions;
        positions.reserve(stroke->points.size());
        for (glm::vec2 p : stroke->points) positions.emplace_back(p, 0.0f);
        view.line->SetPositions(std::move(positions));
        view.line->SetWidth(stroke->radius, stroke->radius);
        view.line->SetLoop(false);  // a closed stroke still ends where it started
        view.line->SetSharedMaterial(materials.line);
        // Set through the renderer's material() and not on materials.line, because strokes
        // progress separately and each needs its own value.
        view.line->material()->SetFloat("_DrawUVDistance", 0.0f);
        view.line->sortingOrder = LINE_SORTING_ORDER;

        for (auto* dot : {&view.startDot, &view.endDot}) {
            tt::GameObject& dotObject = tt::GameObject::Create("Dot", &object.transform());
            *dot = dotObject.AddComponent<tt::SpriteRenderer>();
            (*dot)->SetSprite(dotSprite);
            (*dot)->SetSize(glm::vec2{stroke->radius});
            (*dot)->SetSharedMaterial(materials.line);
            (*dot)->material()->SetFloat("_DrawUVDistance", 2.0f);  // dots are never cut
            (*dot)->sortingOrder = LINE_SORTING_ORDER;
        }

        tt::GameObject& guide = tt::GameObject::Create("DotLine", &object.transform());
        auto mesh = tt::Mesh::Create();
        mesh->MarkDynamic();
        // The guide's geometry is filled once here; Sync later only switches its object on or off.
        UploadMesh(stroke->guide.mesh, *mesh);
        auto* guideRenderer = guide.AddComponent<tt::MeshRenderer>();
        guideRenderer->SetMesh(mesh);
        guideRenderer->SetSharedMaterial(materials.dot);
        // One below the line, so the traced stroke covers its guide.
        guideRenderer->sortingOrder = LINE_SORTING_ORDER - 1;
        guideMeshes_.push_back(std::move(mesh));
        view.guide = &guide;
        strokes_.push_back(view);
    }
    // Applies the initial visibility and dot positions at once instead of waiting for the first
    // LateUpdate.
    Sync();
}

void OutlineRenderer::SetLineMaterial(std::shared_ptr<tt::Material> material) {
    // Call this after Initialize: it changes only the strokes that exist now, while the flag stays
    // set and also affects how Sync treats strokes added later.
    sharedLineMaterial_ = true;
    for (StrokeView& view : strokes_) {
        if (view.line) view.line->SetMaterial(material);
        if (view.startDot) view.startDot->SetMaterial(material);
        if (view.endDot) view.endDot->SetMaterial(material);
    }
}

void OutlineRenderer::Sync() {
    // Both sizes are checked because `outline` is public and its strokes can be rebuilt without
    // new views.
    for (size_t i = 0; i < strokes_.size() && i < outline.subOutlines.size(); ++i) {
        const SubOutline& stroke = *outline.subOutlines[i];
        StrokeView& view = strokes_[i];
        if (view.line) {
            // Writing one stroke's progress into a shared material would change every renderer
            // that uses it.
            if (!sharedLineMaterial_ && view.line->activeMaterial()) {
                view.line->activeMaterial()->SetFloat("_DrawUVDistance", stroke.drawUVDistance);
            }
            // The start cap sits at u = 0 and would show before anything is drawn; lines with a
            // shared material are drawn in full.
            view.line->SetEnabled(sharedLineMaterial_ || stroke.drawUVDistance > 0.0f);
        }
        const std::pair<tt::SpriteRenderer*, const OutlineDot*> dots[] = {
            {view.startDot.Get(), &stroke.startDot}, {view.endDot.Get(), &stroke.endDot}};
        for (const auto& [renderer, dot] : dots) {
            if (!renderer) continue;
            renderer->SetEnabled(dot->visible);
            renderer->transform().SetPosition({dot->position, 0.0f});
        }
        // The active state is compared first, so SetActive runs only when the guide's visibility
        // really changes.
        if (view.guide && view.guide->activeSelf() != stroke.guideVisible) {
            view.guide->SetActive(stroke.guideVisible);
        }
    }
}

}  // namespace game
