/*
 * Builds the UI part of a frame in two passes. The first takes the graphics in draw order, brings
 * their geometry to screen pixels, clips it and appends it to the current batch or opens a new
 * one. The second copies each batch into a pooled mesh and submits a draw item for it. The order
 * of the batches carries the layering, so neither pass may reorder them.
 */
#include "engine/ui/ui_renderer.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/default_materials.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycaster.h"

namespace tt {
namespace {

// Geometry of consecutive graphics that can share one draw call.
struct Batch {
    // Borrowed from the graphic or from defaultMaterial_. The draw item receives the same raw
    // pointer, so the owner has to keep the material alive until the list is drawn.
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    int sortingOrder = 0;
    UIGeometry geometry;
};

void ToScreen(UIGeometry& geometry, const glm::mat4& toScreen, Color multiply, bool snap) {
    for (glm::vec2& position : geometry.positions)
        position = glm::vec2(toScreen * glm::vec4(position, 0.0f, 1.0f));
    for (Color& color : geometry.colors) color *= multiply;
    if (!snap || geometry.positions.empty()) return;
    // The whole shape moves by the rounding error of its first vertex, so its size is kept: a
    // first x of 10.3 moves every vertex by -0.3. Rounding each vertex by itself could stretch the
    // shape.
    const glm::vec2 shift = glm::round(geometry.positions.front()) - geometry.positions.front();
    for (glm::vec2& position : geometry.positions) position += shift;
}

void Append(const UIGeometry& geometry, UIGeometry& batch) {
    // Taken before the insert, because indices count from the graphic's own first vertex: with 4
    // vertices already in the batch, index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(batch.positions.size());
    batch.positions.insert(batch.positions.end(), geometry.positions.begin(), geometry.positions.end());
    batch.uvs.insert(batch.uvs.end(), geometry.uvs.begin(), geometry.uvs.end());
    batch.colors.insert(batch.colors.end(), geometry.colors.begin(), geometry.colors.end());
    for (std::uint32_t index : geometry.indices) batch.indices.push_back(base + index);
}

}  // namespace

UIRenderer& UIRenderer::Install() {
    // Built on the first call, when the constructor registers the overlay; later calls return the
    // same object without registering again.
    static UIRenderer renderer;
    return renderer;
}

UIRenderer::UIRenderer() : defaultMaterial_(DefaultSpriteMaterial()) {
    RenderPipeline::AddOverlay(this);
}

UIRenderer::~UIRenderer() {
    RenderPipeline::RemoveOverlay(this);
}

// Hands out pooled meshes in turn and grows the pool when a frame has more batches than any before
// it. The reference stays good when the vector grows, since the vector holds pointers and not the
// meshes themselves.
Mesh& UIRenderer::NextMesh() {
    if (meshesUsed_ == meshes_.size()) {
        meshes_.push_back(Mesh::Create());
        meshes_.back()->MarkDynamic();
    }
    return *meshes_[meshesUsed_++];
}

void UIRenderer::SubmitOverlay(DrawList& list) {
    if (!defaultMaterial_)
        defaultMaterial_ = DefaultSpriteMaterial();  // shaders may have been missing at first
    // From here on last call's meshes are refilled, so draw items from that call must no longer be
    // in use.
    meshesUsed_ = 0;
    std::vector<Batch> batches;
    UIGeometry local;

    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        const float scale = canvas->scaleFactor();
        for (Graphic* graphic : UIRaycaster::GraphicsInDrawOrder(*canvas)) {
            const float alpha = CanvasGroup::EffectOn(graphic->gameObject()).alpha;
            const Color multiply = graphic->tintColor * Color(1.0f, 1.0f, 1.0f, alpha);
            // The graphic's own alpha counts in this test but is left out of multiply, because
            // PopulateGeometry receives the colour through the graphic itself.
            if (multiply.a * graphic->color.a <= 0.0f) continue;

            local.Clear();
            graphic->PopulateGeometry(local);
            // The canvas matrix applies first and the scale second: at scale 2, canvas position
            // 100 lands on pixel 200.
            const glm::mat4 toScreen = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f)) *
                                       graphic->rectTransform().canvasMatrix();
            ToScreen(local, toScreen, multiply, graphic->snapsToPixels());
            // Clipping has to follow ToScreen, as the clip rect is in screen pixels. A graphic
            // clipped away entirely is skipped below before it can open a batch.
            if (const auto clip = RectMask2D::ClipRectFor(graphic->gameObject())) ClipGeometry(local, *clip);
            if (local.empty()) continue;

            const Material* material = graphic->material ? graphic->material.get() : defaultMaterial_.get();
            if (!material) continue;
            const Texture* texture = graphic->mainTexture();
            // Only the last batch is a candidate. Textures A, B, A make three batches, because
            // joining the two A graphics would move one of them across B.
            if (batches.empty() || batches.back().material != material || batches.back().texture != texture ||
                batches.back().sortingOrder != canvas->sortingOrder) {
                batches.push_back(Batch{material, texture, canvas->sortingOrder, {}});
            }
            Append(local, batches.back().geometry);
        }
    }

    for (Batch& batch : batches) {
        Mesh& mesh = NextMesh();
        std::vector<glm::vec3> positions;
        positions.reserve(batch.geometry.positions.size());
        for (glm::vec2 p : batch.geometry.positions) positions.emplace_back(p, 0.0f);
        // The arrays are moved out, so a batch's geometry is spent after this pass.
        mesh.SetVertices(std::move(positions));
        mesh.SetUVs(std::move(batch.geometry.uvs));
        mesh.SetColors(std::move(batch.geometry.colors));
        mesh.SetTriangles(std::move(batch.geometry.indices));

        DrawItem item;
        item.mesh = &mesh;
        item.material = batch.material;
        item.mainTexture = batch.texture;
        item.sortingOrder = batch.sortingOrder;
        item.name = "UI";
        list.Submit(std::move(item));
    }
}

}  // namespace tt
