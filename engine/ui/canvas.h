#pragma once
// A screen-space overlay canvas. Its rect covers the whole screen in canvas
// units: the reference resolution (1080 x 1920) scaled with the screen, by the
// width, the height or a blend of both (matchWidthOrHeight 0 = width, 1 = height).
// Canvas space has its origin at the bottom-left of the screen, like screen
// pixels: screen = canvas * scaleFactor.
//
// Canvases draw after every world camera, in sortingOrder (then creation order).
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"

namespace tt {

class RectTransform;

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // The drawable size in pixels (tt::Screen, which the app shell keeps up to date).
    static glm::vec2 screenSize();

    float scaleFactor() const;
    // The canvas rect's size in canvas units.
    glm::vec2 size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const { return canvas * scaleFactor(); }

    RectTransform& rectTransform() const;

    // Enabled root canvases in draw order (lowest sortingOrder first). Canvases
    // nested inside another canvas draw as part of it.
    static std::vector<Canvas*> ActiveCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    mutable RectTransform* rectTransform_ = nullptr;
};

}  // namespace tt
