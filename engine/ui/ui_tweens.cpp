/*
 * Each shortcut gives Tween::To a getter and a setter for one field of the component, plus the end
 * value and the duration. The lambdas hold the component by reference, so SetTarget is essential:
 * it ends the tween with the component.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace tt {

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Tween::To([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, endAlpha, duration)
        .SetTarget(group);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return Tween::To([&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; },
                     endAlpha, duration)
        .SetTarget(graphic);
}

Tween ColorTo(Graphic& graphic, Color end, float duration) {
    // Writes all four channels, so a Fade running on the same graphic competes with it for alpha.
    return Tween::To([&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; }, end,
                     duration)
        .SetTarget(graphic);
}

Tween AnchorPosTo(RectTransform& rect, glm::vec2 end, float duration) {
    return Tween::To([&rect] { return rect.anchoredPosition; }, [&rect](glm::vec2 p) { rect.anchoredPosition = p; },
                     end, duration)
        .SetTarget(rect);
}

}  // namespace tt
