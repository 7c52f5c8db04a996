/*
 * Turns anchors, pivot and offsets into a local rect and position, and derives the canvas scale
 * from the screen size.
 */
#include "engine/ui/rect_layout.h"

#include <algorithm>
#include <cmath>

namespace tt {

RectLayoutResult ComputeRectLayout(const RectLayoutInput& input, const Rect& parentRect) {
    const glm::vec2 parentSize{parentRect.width, parentRect.height};
    const glm::vec2 parentMin = parentRect.min();

    // In a parent 800 wide, anchors 0 to 1 with sizeDelta -40 give a width of 760.
    const glm::vec2 size = parentSize * (input.anchorMax - input.anchorMin) + input.sizeDelta;
    // Reference point: the anchors' span, interpolated by the pivot.
    const glm::vec2 anchorLow = parentMin + parentSize * input.anchorMin;
    const glm::vec2 anchorHigh = parentMin + parentSize * input.anchorMax;
    const glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * input.pivot;

    RectLayoutResult result;
    result.localRect = Rect{-input.pivot.x * size.x, -input.pivot.y * size.y, size.x, size.y};
    result.localPosition = reference + input.anchoredPosition;
    return result;
}

float CanvasScaleFactor(glm::vec2 screenSize, glm::vec2 referenceResolution, float match) {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float t = std::clamp(match, 0.0f, 1.0f);
    // The minimum of 1 keeps a zero screen size away from log2.
    const float widthScale = std::max(screenSize.x, 1.0f) / referenceResolution.x;
    const float heightScale = std::max(screenSize.y, 1.0f) / referenceResolution.y;
    // Scales 2 and 0.5 have logarithms 1 and -1; halfway is 0, so the result is 1, not 1.25.
    return std::exp2(std::lerp(std::log2(widthScale), std::log2(heightScale), t));
}

}  // namespace tt
