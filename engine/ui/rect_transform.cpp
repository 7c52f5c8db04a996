/*
 * Turns anchors, pivot and offsets into a rect, a Transform position and a matrix into canvas
 * space. Sizes are resolved by recursion up the parent rects until a root canvas supplies its own
 * size. canvasMatrix first applies the layout of each level, so the corner and hit-test methods
 * built on it see current positions. The last position written is remembered, which lets
 * ApplyLayout tell its own writes from direct moves.
 */
#include "engine/ui/rect_transform.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/ui/canvas.h"

namespace tt {
namespace {

// The canvas whose rect this is, when this rect is a root canvas's own rect.
const Canvas* OwnRootCanvas(const RectTransform& rect) {
    const Canvas* canvas = rect.GetComponent<Canvas>();
    // A canvas nested under another rect is not a root here and is laid out by its anchors like
    // other elements.
    return canvas && !rect.parentRect() ? canvas : nullptr;
}

}  // namespace

void RectTransform::Awake() {
    writtenPosition_ = glm::vec2(transform().localPosition());
}

void RectTransform::Stretch(glm::vec4 insets) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    // The offset below depends on the pivot, so set the pivot before calling this. With left 10,
    // right 30 and pivot 0.5, sizeDelta.x is -40 and anchoredPosition.x is 5 - 15 = -10.
    sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    // With the pivot p, the rect spans [L, W - R]: its pivot sits at L + p * (W - L - R)
    // while the anchored reference sits at p * W, so the offset is L * (1 - p) - R * p.
    anchoredPosition = {insets.x * (1.0f - pivot.x) - insets.z * pivot.x,
                        insets.y * (1.0f - pivot.y) - insets.w * pivot.y};
}

glm::vec3 RectTransform::localScale() const {
    return transform().localScale();
}
void RectTransform::SetLocalScale(glm::vec3 scale) {
    transform().SetLocalScale(scale);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        // Later finds overwrite earlier ones, so the topmost canvas wins. The walk ends at the
        // first ancestor without a RectTransform.
        if (Canvas* c = r->GetComponent<Canvas>()) found = c;
    }
    return found;
}

RectLayoutInput RectTransform::LayoutInput() const {
    return RectLayoutInput{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
}

Rect RectTransform::ParentLocalRect() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    if (const Canvas* root = OwnRootCanvas(*this)) {
        const glm::vec2 size = root->size();
        return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    return ComputeRectLayout(LayoutInput(), ParentLocalRect()).localRect;
}

void RectTransform::ApplyLayout() const {
    glm::vec2 target;
    if (const Canvas* root = OwnRootCanvas(*this)) {
        // Puts the canvas's bottom-left corner at the origin: with pivot 0.5 and width 1000 the
        // rect spans -500..500 and the position is 500.
        target = pivot * root->size();
    } else {
        // Someone moved the Transform directly since the last layout: keep that move.
        const glm::vec2 current{transform().localPosition()};
        // If 50 was written and the Transform now reads 70, anchoredPosition grows by 20. This has
        // to come before the target is computed, or the layout would overwrite the move. Until the
        // first write there is no baseline, so the initial position is not taken for a move.
        if (hasWritten_ && current != writtenPosition_) {
            const_cast<RectTransform*>(this)->anchoredPosition += current - writtenPosition_;
        }
        target = ComputeRectLayout(LayoutInput(), ParentLocalRect()).localPosition;
    }
    const glm::vec3 local = transform().localPosition();
    if (glm::vec2(local) != target) transform().SetLocalPosition({target, local.z});
    writtenPosition_ = target;
    hasWritten_ = true;
}

glm::mat4 RectTransform::canvasMatrix() const {
    // Must run before localPosition is read below. The recursive call does the same for each
    // parent rect.
    ApplyLayout();
    const RectTransform* parent = parentRect();
    glm::mat4 matrix = parent ? parent->canvasMatrix() : glm::mat4(1.0f);
    const Transform& t = transform();
    matrix = glm::translate(matrix, glm::vec3(glm::vec2(t.localPosition()), 0.0f));
    if (OwnRootCanvas(*this)) return matrix;  // the root canvas is never rotated or scaled
    if (t.localEulerZ() != 0.0f)
        matrix = glm::rotate(matrix, glm::radians(t.localEulerZ()), glm::vec3(0, 0, 1));
    // visualScale enters only the matrix, so it also shrinks the children while rect() and the
    // layout stay unchanged.
    return glm::scale(matrix, t.localScale() * visualScale);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const glm::mat4 matrix = canvasMatrix();
    const Rect r = rect();
    const glm::vec2 lo = r.min();
    const glm::vec2 hi = r.max();
    std::array<glm::vec3, 4> corners;
    const glm::vec2 local[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(matrix * glm::vec4(local[i], 0.0f, 1.0f));
    return corners;
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
    const Canvas* root = canvas();
    const float scale = root ? root->scaleFactor() : 1.0f;
    std::array<glm::vec2, 4> corners;
    const auto world = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(world[i]) * scale;
    return corners;
}

glm::vec2 RectTransform::ScreenCenter() const {
    const auto corners = GetScreenCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre even when the rect is rotated.
    return (corners[0] + corners[2]) * 0.5f;
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    const Canvas* root = canvas();
    const glm::vec2 canvasPoint = root ? root->ScreenToCanvas(screen) : screen;
    const glm::mat4 inverse = glm::inverse(canvasMatrix());
    return glm::vec2(inverse * glm::vec4(canvasPoint, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    // Testing in local space keeps the hit area exact for rotated and scaled rects.
    return rect().Contains(ScreenToLocal(screen));
}

}  // namespace tt
