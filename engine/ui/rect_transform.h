#pragma once
// Layout of a UI element inside its parent's rect (see rect_layout.h for the
// anchor arithmetic). The object's Transform still holds the hierarchy,
// rotation and localScale; the rect transform drives its localPosition from the
// anchors. A localPosition written directly (e.g. by a tween) is taken over
// into anchoredPosition at the next layout.
//
// "Canvas space" is the root canvas's space: canvas units, origin bottom-left.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/render/rect.h"
#include "engine/ui/rect_layout.h"

namespace tt {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Convenience for set-up code: anchors at one point.
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Stretch over the whole parent with the given insets (left, bottom, right, top).
    void Stretch(glm::vec4 insets = glm::vec4(0.0f));

    glm::vec3 localScale() const;
    void SetLocalScale(glm::vec3 scale);

    // The rect in its own space (pivot at the origin), after layout.
    Rect rect() const;
    glm::vec2 size() const {
        const Rect r = rect();
        return {r.width, r.height};
    }

    // Local -> canvas space, including the parents' rotation and scale and the
    // visual scale of pressed buttons.
    glm::mat4 canvasMatrix() const;
    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Corners in screen pixels (bottom-left origin), same order.
    std::array<glm::vec2, 4> GetScreenCorners() const;
    glm::vec2 ScreenCenter() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // A screen point in this rect's local space (pivot at the origin).
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;

    // Extra scale applied on top of localScale for drawing and hit tests only
    // (pressed-button feedback), so tweens on localScale are not disturbed.
    float visualScale = 1.0f;

    // The root canvas this rect draws in, or nullptr.
    Canvas* canvas() const;
    RectTransform* parentRect() const;

    // Writes the anchored position into the Transform (parents first).
    void ApplyLayout() const;

    void Awake() override;

private:
    RectLayoutInput LayoutInput() const;
    Rect ParentLocalRect() const;

    mutable glm::vec2 writtenPosition_{0.0f};
    mutable bool hasWritten_ = false;
};

}  // namespace tt
