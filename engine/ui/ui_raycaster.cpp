/*
 * Finds the graphics under a screen point by listing each canvas's graphics in draw order and
 * walking that list backwards. UIRenderer builds its frame from the same GraphicsInDrawOrder, so
 * what is drawn on top is also hit first; a change to the order affects both.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace tt {
namespace {

// Depth-first walk that adds a node's own graphics before those of its children. An inactive
// object ends the walk for its whole subtree, while a disabled graphic drops out alone and its
// children are still visited.
void CollectGraphics(const Transform& node, std::vector<Graphic*>& out) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) out.push_back(graphic);
    }
    for (size_t i = 0; i < node.childCount(); ++i) CollectGraphics(node.GetChild(i), out);
}

// Calls `onHit` with each hit under `screen`, topmost first, until it returns false. The pointer
// moves raycast every frame, so the single-hit queries stop at the first one.
template <class OnHit>
void ForEachHit(glm::vec2 screen, OnHit&& onHit) {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = UIRaycaster::GraphicsInDrawOrder(**canvas);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* graphic = *it;
            // The flag and the rect are tested first, so the group and mask lookups run only for
            // graphics already under the point.
            if (!graphic->raycastTarget) continue;
            if (!graphic->rectTransform().ContainsScreenPoint(screen)) continue;
            if (!CanvasGroup::EffectOn(graphic->gameObject()).blocksRaycasts) continue;
            // A graphic scrolled out of its mask is not hit even though its rect contains the
            // point. Without a mask there is no clip rect and the test passes.
            if (const auto clip = RectMask2D::ClipRectFor(graphic->gameObject());
                clip && !clip->Contains(screen))
                continue;
            if (!onHit(graphic)) return;
        }
    }
}

}  // namespace

std::vector<Graphic*> UIRaycaster::GraphicsInDrawOrder(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas.transform(), graphics);
    return graphics;
}

std::vector<Graphic*> UIRaycaster::RaycastAll(glm::vec2 screen) {
    std::vector<Graphic*> hits;
    ForEachHit(screen, [&](Graphic* graphic) {
        hits.push_back(graphic);
        return true;
    });
    return hits;
}

Graphic* UIRaycaster::Raycast(glm::vec2 screen) {
    Graphic* topmost = nullptr;
    // Returning false ends the walk at the first hit; with no hit the result stays null.
    ForEachHit(screen, [&](Graphic* graphic) {
        topmost = graphic;
        return false;
    });
    return topmost;
}

}  // namespace tt
