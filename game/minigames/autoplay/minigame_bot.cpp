#include "game/minigames/autoplay/minigame_bot.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_object_names.h"

namespace game {

namespace {
constexpr std::int64_t BOT_FINGER = 7001;
constexpr int DRAG_STEPS = 10;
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

tt::Routine MiniGameBot::Tap(glm::vec2 screen) {
    tt::Input::InjectTouchDown(BOT_FINGER, screen);
    co_await tt::NextFrame();
    tt::Input::InjectTouchUp(BOT_FINGER, screen);
    co_await tt::WaitForSeconds(0.15f);
}

tt::Routine MiniGameBot::TapObject(std::string name) {
    co_await WaitFor(name);
    if (tt::GameObject* object = Active(name)) co_await Tap(ScreenCenterOf(*object));
}

tt::Routine MiniGameBot::DragTo(glm::vec2 from, glm::vec2 to) {
    tt::Input::InjectTouchDown(BOT_FINGER, from);
    co_await tt::NextFrame();
    for (int i = 1; i <= DRAG_STEPS; ++i) {
        tt::Input::InjectTouchMove(BOT_FINGER, from + (to - from) * (static_cast<float>(i) / DRAG_STEPS));
        co_await tt::NextFrame();
    }
    tt::Input::InjectTouchUp(BOT_FINGER, to);
    co_await tt::WaitForSeconds(0.4f);  // a returning piece is home again
}

tt::Routine MiniGameBot::HandleInterruptions() {
    for (const char* button : {ads_names::CONSENT_ACCEPT, ads_names::HOUSE_AD_CLOSE}) {
        if (tt::GameObject* object = Active(button)) co_await Tap(ScreenCenterOf(*object));
    }
}

tt::Routine MiniGameBot::WaitFor(std::string name) {
    for (float waited = 0.0f; !Active(name); waited += tt::Time::unscaledDeltaTime()) {
        if (waited > WAIT_LIMIT_SECONDS) {
            Fail("Autoplay: \"" + name + "\" did not show");
            co_await tt::WaitUntil([] { return false; });  // the run is ending
        }
        co_await HandleInterruptions();
        co_await tt::NextFrame();
    }
}

tt::Routine MiniGameBot::OpenTab(std::string tab, std::string shown) {
    for (float waited = 0.0f; !Active(shown); waited += 0.5f) {
        if (waited > WAIT_LIMIT_SECONDS) {
            // On a first launch the remote switch modetesting 0 hides the mini-game tabs.
            Fail("Autoplay: the tab \"" + tab + "\" did not open the mini-game (modetesting 0 hides it)");
            co_await tt::WaitUntil([] { return false; });
        }
        co_await HandleInterruptions();
        if (tt::GameObject* button = Active(tab)) co_await Tap(ScreenCenterOf(*button));
        co_await tt::WaitForSecondsRealtime(0.5f);
    }
}

void MiniGameBot::Fail(const std::string& problem) {
    tt::log::Error("{}", problem);
    failed_ = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void MiniGameBot::Finish(const std::string& report) {
    tt::log::Info("{}", report);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace game
