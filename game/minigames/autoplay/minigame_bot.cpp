#include "game/minigames/autoplay/minigame_bot.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_object_names.h"

namespace game {

namespace {
constexpr std::int64_t BOT_FINGER = 7001;
constexpr int DRAG_STEPS = 10;

void RequestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}
}  // namespace

tt::GameObject* MiniGameBot::Active(const std::string& name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

std::string MiniGameBot::TextOf(const std::string& name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    auto* text = object ? object->GetComponentInChildren<tt::Text>(true) : nullptr;
    return text ? text->text : std::string();
}

glm::vec2 MiniGameBot::ScreenCenterOf(const tt::GameObject& object) {
    auto* rect = object.GetComponent<tt::RectTransform>();
    return rect ? rect->ScreenCenter() : glm::vec2(0.0f);
}

bool MiniGameBot::ScreenFree() {
    for (const char* cover : {ads_names::AD_BREAK_PANEL, ads_names::HOUSE_AD, ads_names::CONSENT_POPUP,
                              ads_names::NO_INTERNET_POPUP}) {
        if (Active(cover)) return false;
    }
    return true;
}

tt::Routine MiniGameBot::Tap(glm::vec2 screen) {
    if (failed_) co_return;
    tt::Input::InjectTouchDown(BOT_FINGER, screen);
    co_await tt::NextFrame();
    tt::Input::InjectTouchUp(BOT_FINGER, screen);
    co_await tt::WaitForSecondsRealtime(0.15f);
}

tt::Routine MiniGameBot::TapObject(const char* name) {
    co_await WaitFor(name);
    if (tt::GameObject* object = Active(name)) co_await Tap(ScreenCenterOf(*object));
}

tt::Routine MiniGameBot::DragTo(glm::vec2 from, glm::vec2 to) {
    for (float waited = 0.0f; !ScreenFree();) {
        if (!KeepWaiting(waited, "a free screen")) co_return;
        co_await HandleInterruptions();
        co_await tt::NextFrame();
    }
    if (failed_) co_return;
    tt::Input::InjectTouchDown(BOT_FINGER, from);
    co_await tt::NextFrame();
    for (int i = 1; i <= DRAG_STEPS; ++i) {
        tt::Input::InjectTouchMove(BOT_FINGER, from + (to - from) * (static_cast<float>(i) / DRAG_STEPS));
        co_await tt::NextFrame();
    }
    tt::Input::InjectTouchUp(BOT_FINGER, to);
    co_await tt::WaitForSeconds(0.4f);  // a returning piece is home again
}

bool MiniGameBot::KeepWaiting(float& waited, const char* what) {
    if (failed_) return false;
    waited += tt::Time::unscaledDeltaTime();
    if (waited <= WAIT_LIMIT_SECONDS) return true;
    Fail(std::string("Autoplay: waited in vain for ") + what);
    return false;
}

tt::Routine MiniGameBot::HandleInterruptions() {
    for (const char* button : {ads_names::CONSENT_ACCEPT, ads_names::HOUSE_AD_CLOSE}) {
        if (tt::GameObject* object = Active(button)) co_await Tap(ScreenCenterOf(*object));
    }
}

tt::Routine MiniGameBot::WaitFor(const char* name) {
    for (float waited = 0.0f; !(Active(name) && ScreenFree());) {
        if (!KeepWaiting(waited, name)) co_return;
        co_await HandleInterruptions();
        co_await tt::NextFrame();
    }
}

tt::Routine MiniGameBot::WaitGone(const char* name) {
    for (float waited = 0.0f; Active(name);) {
        if (!KeepWaiting(waited, name)) co_return;
        co_await HandleInterruptions();
        co_await tt::NextFrame();
    }
}

tt::Routine MiniGameBot::WaitForNewText(const char* name) {
    for (float waited = 0.0f; TextOf(name) == markedText_;) {
        if (!KeepWaiting(waited, name)) co_return;
        co_await HandleInterruptions();
        co_await tt::NextFrame();
    }
}

tt::Routine MiniGameBot::OpenTab(const char* tab, const char* shown) {
    for (float waited = 0.0f; !Active(shown); waited += 0.5f) {
        if (failed_) co_return;
        if (waited > WAIT_LIMIT_SECONDS) {
            // On a first launch the remote switch modetesting 0 hides the mini-game tabs.
            Fail(std::string("Autoplay: the tab \"") + tab +
                 "\" did not open the mini-game (modetesting 0 hides it)");
            co_return;
        }
        co_await HandleInterruptions();
        if (tt::GameObject* button = Active(tab)) co_await Tap(ScreenCenterOf(*button));
        co_await tt::WaitForSecondsRealtime(0.5f);
    }
}

void MiniGameBot::Fail(const std::string& problem) {
    tt::log::Error("{}", problem);
    failed_ = true;
    RequestQuit();
}

void MiniGameBot::Finish(const std::string& report) {
    tt::log::Info("{}", report);
    RequestQuit();
}

}  // namespace game
