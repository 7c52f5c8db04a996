/*
 * Runs an endless tween between 0 and 1 and, at each step, gives the fraction to the line's
 * material and moves the tip to the same distance along the polyline.
 */
#include "game/scenes/demo_line_reveal.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/tween/tween.h"

namespace game::demo {

void DemoLineReveal::Start() {
    Show(0.0f);
    tt::Tween::Float(0.0f, 1.0f, secondsPerPass, [this](float fraction) { Show(fraction); })
        .SetEase(tt::Ease::InOutSine)
        .SetLoops(-1, tt::LoopType::Yoyo)
        .SetTarget(*this);
}

void DemoLineReveal::OnDestroy() {
    // The tween never ends by itself and its callback uses this object. SetTarget in Start is what
    // lets this call find it.
    tt::Tween::Kill(*this);
}

void DemoLineReveal::Show(float fraction) {
    tt::LineRenderer* renderer = line.Get();
    if (!renderer) return;
    renderer->material()->SetFloat("_DrawUVDistance", fraction);
    tt::Transform* dot = tip.Get();
    if (!dot) return;
    // Walk the polyline to the drawn length to place the tip.
    const auto& points = renderer->positions();
    // With segments of 3 and 5 and a fraction of 0.5, 4 units remain. The first segment uses 3, so
    // the tip stands one fifth along the second.
    float remaining = fraction * renderer->totalLength();
    glm::vec3 at = points.empty() ? glm::vec3(0.0f) : points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = glm::distance(points[i - 1], points[i]);
        if (remaining <= segment) {
            // Coinciding points give a zero length, which must not be divided by.
            at = segment > 0.0f ? points[i - 1] + (points[i] - points[i - 1]) * (remaining / segment)
                                : points[i];
            break;
        }
        remaining -= segment;
        at = points[i];
    }
    dot->SetPosition(at);
    dot->gameObject().SetActive(fraction > 0.001f);
}

}  // namespace game::demo
