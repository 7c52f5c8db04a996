#pragma once
// A popup whose card slides up into view while the popup fades in (the gallery, the pen skins).
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

class SlideUpPopup : public tt::Component {
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float SLIDE_DELAY = 0.25f;
    static constexpr float SLIDE_SECONDS = 0.45f;
    static constexpr float HIDDEN_OFFSET_Y = -220.0f;

    tt::Handle<tt::CanvasGroup> canvasGroup;        // the popup (defaults to its own)
    tt::Handle<tt::CanvasGroup> penSetCanvasGroup;  // decoration faded in with the slide
    tt::Handle<tt::RectTransform> rectTransform;    // the card that slides up
    bool canClose = false;                          // set once the card is in place
    glm::vec2 shownPosition{0.0f}, hiddenPosition{0.0f};

    // The card's place as built is where it shows; it hides below that.
    void Awake() override;

protected:
    // Fades the (active) popup in and slides the card up; closing waits for it.
    void SlideIn();

    tt::Tween fade_, slide_, penSetFade_;
};

}  // namespace game
