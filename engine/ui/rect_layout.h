#pragma once
// The anchor arithmetic of rect transforms, free of any object model.
//
// A rect lives in its parent's rect: anchors are fractions of the parent's size,
// sizeDelta is what the rect adds to the anchored span, anchoredPosition moves
// its pivot away from the anchor reference point, and the pivot (fractions of
// its own size) is the point that sits at its local origin.
#include <glm/vec2.hpp>

#include "engine/render/rect.h"

namespace tt {

struct RectLayoutInput {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
};

struct RectLayoutResult {
    Rect localRect;           // in the rect's own space, the pivot at the origin
    glm::vec2 localPosition;  // of the pivot, relative to the parent's pivot
};

// `parentRect` is the parent's local rect (its pivot at the origin).
RectLayoutResult ComputeRectLayout(const RectLayoutInput& input, const Rect& parentRect);

// Canvas scaling: `match` 0 matches the width, 1 the height; in between blends
// the two logarithmically (so halfway is the geometric mean of the two scales).
float CanvasScaleFactor(glm::vec2 screenSize, glm::vec2 referenceResolution, float match);

}  // namespace tt
