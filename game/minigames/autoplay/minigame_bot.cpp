#include "game/minigames/autoplay/minigame_bot.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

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

tt::Routine MiniGameBot::WaitFor(std::string name) {
    while (!Active(name)) co_await tt::NextFrame();
}

void MiniGameBot::Finish(const std::string& report) {
    tt::log::Info("{}", report);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace game
