/*
 * Looks for an active house-ad close button each frame and, once it has been there for half a
 * second, taps it with a touch down in one update and the touch up in the next.
 */
#include "game/ads/house_ad_closer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_object_names.h"

namespace game {

namespace {
constexpr std::int64_t CLOSER_FINGER = 0xADC1;
}

void HouseAdCloser::Update() {
    if (pressed_) {
        // Uses the saved point, so the release needs no second look at the button.
        tt::Input::InjectTouchUp(CLOSER_FINGER, point_);
        pressed_ = false;
        return;
    }
    tt::GameObject* close = tt::GameObject::Find(ads_names::HOUSE_AD_CLOSE);
    auto* rect = close && close->activeInHierarchy() ? close->GetComponent<tt::RectTransform>() : nullptr;
    if (!rect) {
        // A button that vanishes restarts the wait.
        seenAt_ = -1.0f;
        return;
    }
    const float now = tt::Time::unscaledTime();
    if (seenAt_ < 0.0f) seenAt_ = now;
    if (now - seenAt_ < REACTION_SECONDS) return;
    point_ = rect->ScreenCenter();
    tt::log::Info("Autoplay closes the house ad");
    tt::Input::InjectTouchDown(CLOSER_FINGER, point_);
    pressed_ = true;
    seenAt_ = -1.0f;
}

}  // namespace game
