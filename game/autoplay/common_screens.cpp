/*
 * Gets popups and waiting screens out of a bot's way before it does its own work. Two name lists
 * drive it: an active blocker claims the frame, and the first answer button that can be pressed is
 * tapped. Blockers without an answer button, such as the loading screen, are waited out.
 */
#include "game/autoplay/common_screens.h"

#include <spdlog/spdlog.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_object_names.h"
#include "game/ui/ui_names.h"

namespace game::autoplay {

namespace {
constexpr float TAP_PAUSE = 0.3f;
const char* const ANSWERS[] = {ads_names::CONSENT_ACCEPT, ads_names::HOUSE_AD_CLOSE, ads_names::NO_INTERNET_RETRY,
                               ui_names::RATE_CLOSE_BUTTON};
const char* const BLOCKERS[] = {ads_names::CONSENT_POPUP, ads_names::HOUSE_AD, ads_names::NO_INTERNET_POPUP,
                                ads_names::AD_BREAK_PANEL, ui_names::RATE_POPUP, ui_names::LOADING_SCREEN};

bool IsUp(const char* name) {
    const tt::GameObject* object = tt::GameObject::Find(name);
    return object && object->activeInHierarchy();
}
}  // namespace

std::optional<glm::vec2> TappableCentre(const char* name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const tt::CanvasGroup::Effect effect = tt::CanvasGroup::EffectOn(*object);
    // Being active is not enough: a button still fading in, with alpha below 0.99, or one that
    // ignores input is not offered for a tap.
    if (!effect.blocksRaycasts || !effect.interactable || effect.alpha < 0.99f) return std::nullopt;
    const auto* rect = object->GetComponent<tt::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenCenter();
}

bool CommonScreens::Answer(Context& context) {
    bool blocked = false;
    for (const char* name : BLOCKERS) blocked = blocked || IsUp(name);
    if (!blocked) return false;
    Finger& finger = context.finger();
    // The lift uses up this frame, so a held stroke has ended before a tap begins on a later one.
    if (finger.IsDown()) {
        finger.Up();
        return true;
    }
    // Unscaled time lets the pause run out even when game time is stopped behind a popup.
    if (tt::Time::unscaledTime() < nextTapTime_) return true;
    for (const char* name : ANSWERS) {
        if (const auto centre = TappableCentre(name)) {
            spdlog::info("Autoplay taps \"{}\"", name);
            finger.Tap(*centre);
            nextTapTime_ = tt::Time::unscaledTime() + TAP_PAUSE;
            context.Progress();
            return true;
        }
    }
    // Waiting for a countdown or a curtain: that is the game moving on, not a stuck run.
    context.Progress();
    return true;
}

}  // namespace game::autoplay
