/*
 * Tracks enabled canvases in a shared registry and derives their size in canvas units from the
 * current screen. OnEnable adds a canvas and OnDisable removes it; ActiveCanvases filters and
 * sorts afresh on each call, so a new parent or sortingOrder counts from the next call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

namespace tt {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

bool IsRootCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

}  // namespace

glm::vec2 Canvas::screenSize() {
    return glm::vec2(Screen::size());
}

float Canvas::scaleFactor() const {
    return CanvasScaleFactor(screenSize(), referenceResolution, matchWidthOrHeight);
}

glm::vec2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

RectTransform& Canvas::rectTransform() const {
    // Looked up once and then cached; a canvas object without a RectTransform is given one.
    if (!rectTransform_) rectTransform_ = GetComponent<RectTransform>();
    if (!rectTransform_) rectTransform_ = gameObject().AddComponent<RectTransform>();
    return *rectTransform_;
}

void Canvas::OnEnable() {
    rectTransform();  // children lay out against it from now on
    UIRenderer::Install();
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry()) {
        if (IsRootCanvas(*canvas)) roots.push_back(canvas);
    }
    // The stable sort keeps registry order among equal sortingOrder values, so a canvas that is
    // disabled and enabled again moves behind its equals in the list.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace tt
