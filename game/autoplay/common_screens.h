#pragma once
// What any bot answers on its way, as a player would: the consent form (accepted), a house ad
// (closed once its close button shows), the no-internet popup (retry), the rating prompt (closed),
// and the loading screen (waited for). Shared by every mode.
#include "game/autoplay/autoplay_bot.h"

namespace game::autoplay {

// The screen centre of a UI element a press would reach: active, fully shown, not blocked.
std::optional<glm::vec2> TappableCentre(const char* name);

// Taps whichever of those screens is up (lifting a finger that is still down first); true when
// one was up, so the bot leaves the rest of this frame alone. Taps are at least `pause` apart.
class CommonScreens {
public:
    bool Answer(Context& context);

private:
    float nextTapTime_ = 0.0f;
};

}  // namespace game::autoplay
