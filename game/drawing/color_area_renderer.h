#pragma once
// The scene side of a colour area: the area mesh showing its render texture, the hint
// pattern and the live brush marks, around the ColorArea it owns.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "game/drawing/color_area.h"
#include "game/drawing/drawing_materials.h"

namespace game {

class ColorAreaRenderer : public tt::Component {
public:
    ColorArea area;
    tt::Handle<tt::MeshRenderer> meshRenderer;
    tt::Handle<tt::MeshRenderer> patternRenderer;
    tt::Handle<tt::MeshRenderer> tempDrawMeshRenderer;
    // Present only when the level uses colour bounds: the area's simplified outline(s).
    tt::Handle<tt::PolygonCollider2D> polygonCollider2D;

    // Builds the area from its polygons and creates its render texture for a screen of
    // `screenHeight` pixels.
    void Initialize(const std::vector<std::vector<glm::vec2>>& polygons, bool useBound,
                    const DrawingMaterials& materials, int screenHeight);

    void SetLayerOrder(int order);
    void SetAsColorDrawMask(bool mask);
    void SetPatternEnabled(bool enabled);
    // Floods the texture with the paint material's colour.
    void Fill();
    void FillWithColor(glm::vec4 color) { area.FillWithColor(color); }

    const std::shared_ptr<tt::RenderTexture>& renderTexture() const { return renderTexture_; }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CreateRenderTexture(glm::vec2 worldSize, int screenHeight);
    void ReleaseRenderTexture();
    void ShowRenderTexture();

    std::shared_ptr<tt::Material> colorMaterial_, colorStencilMaskMaterial_, drawMaterial_;
    std::shared_ptr<tt::Material> patternMaterial_;
    std::shared_ptr<tt::Mesh> mesh_, tempDrawMesh_;
    std::shared_ptr<tt::RenderTexture> renderTexture_;
};

}  // namespace game
