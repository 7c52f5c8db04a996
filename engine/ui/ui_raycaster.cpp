#include "engine/ui/ui_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace tt {
namespace {

void CollectGraphics(const Transform& node, std::vector<Graphic*>& out) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) out.push_back(graphic);
    }
    for (size_t i = 0; i < node.childCount(); ++i) CollectGraphics(node.GetChild(i), out);
}

}  // namespace

std::vector<Graphic*> UIRaycaster::GraphicsInDrawOrder(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas.transform(), graphics);
    return graphics;
}

std::vector<Graphic*> UIRaycaster::RaycastAll(glm::vec2 screen) {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = GraphicsInDrawOrder(**canvas);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* graphic = *it;
            if (!graphic->raycastTarget) continue;
            if (!graphic->rectTransform().ContainsScreenPoint(screen)) continue;
            if (!CanvasGroup::EffectOn(graphic->gameObject()).blocksRaycasts) continue;
            if (const auto clip = RectMask2D::ClipRectFor(graphic->gameObject());
                clip && !clip->Contains(screen))
                continue;
            hits.push_back(graphic);
        }
    }
    return hits;
}

Graphic* UIRaycaster::Raycast(glm::vec2 screen) {
    const std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace tt
