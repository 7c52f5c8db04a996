/*
 * Puts a ColorArea on screen as three stacked renderers: the area mesh showing its render texture,
 * the hint pattern and the live marks. Initialize builds the area first, since the meshes,
 * collider and texture size are read from it. Each LateUpdate lets the area paint settled marks
 * into the texture, then uploads the live ones. Materials are shared between areas except the
 * pattern, so the texture is set per renderer.
 */
#include "game/drawing/color_area_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/tween/tween.h"
#include "engine/render/graphics.h"
#include "game/drawing/area_texture_size.h"
#include "game/drawing/mesh_upload.h"

namespace game {

namespace {

constexpr float PATTERN_TILES_PER_UNIT = 0.2f;  // one tile per 5 world units

// Paints into the area's render texture on the current device.
class RenderTexturePaintTarget : public AreaPaintTarget {
public:
    RenderTexturePaintTarget(std::shared_ptr<tt::RenderTexture> texture,
                             std::shared_ptr<tt::Material> drawMaterial)
        : texture_(std::move(texture)), drawMaterial_(std::move(drawMaterial)) {
        // The mesh is refilled on each DrawMarks call.
        marks_.MarkDynamic();
    }
    void Clear(glm::vec4 color) override {
        tt::ScopedRenderTarget target(texture_);
        tt::Graphics::ClearRenderTarget(color);
    }
    void DrawMarks(const MeshData& marks, glm::vec4 centerSize) override {
        if (!drawMaterial_) return;
        UploadMesh(marks, marks_);
        drawMaterial_->SetVector("_CenterSize", centerSize);
        tt::ScopedRenderTarget target(texture_);
        tt::Graphics::DrawMeshNow(marks_, *drawMaterial_);
        // The material is shared by the paint targets, so the mapping of this area is taken off
        // again once the marks are drawn. Each draw has to set its own before drawing.
        drawMaterial_->SetVector("_CenterSize", glm::vec4{0.0f});
    }

private:
    std::shared_ptr<tt::RenderTexture> texture_;
    std::shared_ptr<tt::Material> drawMaterial_;
    tt::Mesh marks_;
};

}  // namespace

void ColorAreaRenderer::Initialize(const std::vector<std::vector<glm::vec2>>& polygons, bool useBound,
                                   const DrawingMaterials& materials, int screenHeight) {
    colorMaterial_ = materials.area;
    colorStencilMaskMaterial_ = materials.areaMask;
    drawMaterial_ = materials.textureDraw;
    area.Initialize(polygons, useBound);

    mesh_ = tt::Mesh::Create();
    mesh_->MarkDynamic();
    UploadMesh(area.AreaMesh(), *mesh_);
    meshRenderer = gameObject().GetComponent<tt::MeshRenderer>();
    if (!meshRenderer) meshRenderer = gameObject().AddComponent<tt::MeshRenderer>();
    meshRenderer->SetMesh(mesh_);
    meshRenderer->SetSharedMaterial(colorMaterial_);

    tt::GameObject& pattern = tt::GameObject::Create("Pattern", &transform());
    patternRenderer = pattern.AddComponent<tt::MeshRenderer>();
    patternRenderer->SetMesh(mesh_);
    if (materials.pattern) {
        // Each area needs its own copy, because SetPatternEnabled animates the alpha and sets a
        // tiling that depends on the area's size.
        patternMaterial_ = materials.pattern->Clone();
        patternRenderer->SetMaterial(patternMaterial_);
    }
    pattern.SetActive(false);

    tt::GameObject& marks = tt::GameObject::Create("TempDraw", &transform());
    tempDrawMesh_ = tt::Mesh::Create();
    tempDrawMesh_->MarkDynamic();
    tempDrawMeshRenderer = marks.AddComponent<tt::MeshRenderer>();
    tempDrawMeshRenderer->SetMesh(tempDrawMesh_);
    tempDrawMeshRenderer->SetSharedMaterial(materials.colorDraw);

    if (area.ColliderPaths()) {
        polygonCollider2D = gameObject().AddComponent<tt::PolygonCollider2D>();
        polygonCollider2D->SetPaths(*area.ColliderPaths());
    }

    CreateRenderTexture(area.Size(), screenHeight);
    ShowRenderTexture();
    // Runs after the three renderers exist, so that all of them receive the order stored in the
    // area.
    SetLayerOrder(area.LayerOrder());
}

void ColorAreaRenderer::CreateRenderTexture(glm::vec2 worldSize, int screenHeight) {
    const glm::ivec2 pixels = AreaTextureSize(worldSize, screenHeight);
    renderTexture_ = tt::RenderTexture::GetTemporary(pixels.x, pixels.y);
    // The target shares ownership of the texture, and installing it clears the texture before it
    // is first shown.
    area.SetPaintTarget(std::make_unique<RenderTexturePaintTarget>(renderTexture_, drawMaterial_));
}

void ColorAreaRenderer::ReleaseRenderTexture() {
    // The target goes first, so the area can no longer paint into the texture once it has been
    // handed back.
    area.SetPaintTarget(nullptr);
    if (renderTexture_) tt::RenderTexture::ReleaseTemporary(renderTexture_);
    renderTexture_.reset();
}

void ColorAreaRenderer::ShowRenderTexture() {
    if (!meshRenderer) return;
    // A property block overrides the texture for this renderer alone. Setting it on the shared
    // material would show one area's painting on the others.
    tt::MaterialPropertyBlock block;
    block.SetTexture("_MainTex", renderTexture_);
    meshRenderer->SetPropertyBlock(block);
}

void ColorAreaRenderer::SetLayerOrder(int order) {
    area.SetLayerOrder(order);
    if (meshRenderer) meshRenderer->sortingOrder = order;
    // Keeps the pattern above the painted area and the live marks above both: order 10 gives 10,
    // 11 and 12.
    if (patternRenderer) patternRenderer->sortingOrder = order + 1;
    if (tempDrawMeshRenderer) tempDrawMeshRenderer->sortingOrder = order + 2;
}

void ColorAreaRenderer::SetAsColorDrawMask(bool mask) {
    // The mask variant writes the stencil value that the live mark material tests for, so live
    // marks are confined to the area that is currently the mask.
    if (meshRenderer) meshRenderer->SetSharedMaterial(mask ? colorStencilMaskMaterial_ : colorMaterial_);
}

void ColorAreaRenderer::SetPatternEnabled(bool enabled) {
    if (!patternRenderer || !patternMaterial_) return;
    patternRenderer->gameObject().SetActive(enabled);
    // The fade loops without end, so an earlier one is stopped before a new one starts or the
    // pattern is hidden. Otherwise two fades would drive the same alpha.
    tt::Tween::Kill(patternMaterial_.get());
    if (enabled) {
        patternMaterial_->SetFloat("_Alpha", 0.0f);
        // An area of 100 by 50 units gets 20 by 10 tiles, so the pattern keeps the same scale on
        // areas of different sizes.
        const glm::vec2 tiling = area.Size() * PATTERN_TILES_PER_UNIT;
        patternMaterial_->SetVector("_MainTex_ST", {tiling, 0.0f, 0.0f});
        // The tween holds only a weak reference, so it doesn't keep the material alive, and its
        // callbacks do nothing harmful once the material is gone.
        std::weak_ptr<tt::Material> material = patternMaterial_;
        tt::Tween::To(
            [material] {
                auto m = material.lock();
                return m ? m->GetFloat("_Alpha") : 0.0f;
            },
            [material](float a) {
                if (auto m = material.lock()) m->SetFloat("_Alpha", a);
            },
            1.0f, 1.0f)
            .SetLoops(-1, tt::LoopType::Yoyo)
            .SetTarget(patternMaterial_.get());
    } else {
        ShowRenderTexture();
    }
}

void ColorAreaRenderer::Fill() {
    // Takes the paint material's colour at this moment, so the flood matches the settled marks.
    // FillWithColor bypasses this and leaves drawColor as it was.
    if (drawMaterial_) area.drawColor = drawMaterial_->color();
    area.Fill();
}

void ColorAreaRenderer::LateUpdate() {
    area.LateUpdate(tt::Time::deltaTime());
    // The vertex count test allows one more upload after the last mark has gone, which empties the
    // mesh on screen. Idle frames after that upload nothing.
    if (tempDrawMesh_ && (!area.LiveMarks().empty() || tempDrawMesh_->vertexCount() > 0))
        UploadMesh(area.LiveMarkMesh(), *tempDrawMesh_);
}

void ColorAreaRenderer::OnDestroy() {
    if (patternMaterial_) tt::Tween::Kill(patternMaterial_.get());
    ReleaseRenderTexture();
}

}  // namespace game
