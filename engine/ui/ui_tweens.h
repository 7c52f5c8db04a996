#pragma once
// Tween shortcuts for canvas elements: fades, colour changes and anchored-position moves. Each
// targets the component it animates, so it stops when that component is destroyed and
// Tween::Kill(component) stops it.

#include <glm/vec2.hpp>

#include "engine/core/tween/tween.h"
#include "engine/render/color.h"

namespace tt {

class CanvasGroup;
class Graphic;
class RectTransform;

Tween Fade(CanvasGroup& group, float endAlpha, float duration);
// The graphic's colour alpha; red, green and blue stay.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween ColorTo(Graphic& graphic, Color end, float duration);
Tween AnchorPosTo(RectTransform& rect, glm::vec2 end, float duration);

}  // namespace tt
