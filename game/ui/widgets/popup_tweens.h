#pragma once
// The motions the slide-up popups share: a fade plus a card sliding in or out, and a fade out that
// deactivates the popup at its end. Each popup keeps its own tweens and passes them in.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct SlideIn {
    tt::CanvasGroup* group = nullptr;      // fades in at once
    tt::RectTransform* card = nullptr;     // slides from hidden to shown after the delay
    tt::CanvasGroup* lateGroup = nullptr;  // fades in along with the slide
    glm::vec2 hidden{0.0f}, shown{0.0f};
    float fadeSeconds = 0.0f, slideSeconds = 0.0f, slideDelay = 0.0f;
};

// Stops the three tweens first; onShown runs once the card is in place, at once where there is no card.
void PlaySlideIn(const SlideIn& in, tt::Tween& fade, tt::Tween& slide, tt::Tween& lateFade,
                 std::function<void()> onShown);

// Fades the group out and deactivates the object at the end (at once where there is no group).
void FadeOutAndHide(tt::GameObject& object, tt::CanvasGroup* group, float seconds, tt::Tween& fade);

// FadeOutAndHide from full alpha while the card slides from shown back to hidden.
void SlideOutAndHide(tt::GameObject& object, tt::CanvasGroup* group, tt::RectTransform* card, glm::vec2 shown,
                     glm::vec2 hidden, float seconds, tt::Tween& fade, tt::Tween& slide);

}  // namespace game
