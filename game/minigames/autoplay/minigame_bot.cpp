/*
 * Finds objects by name, works out their screen centres and feeds the finger taps and drags spread
 * over frames. Touches hold back while an ad, consent form or offline popup covers the game.
 * Completed touches and waits raise the progress flag, and Doing keeps a text of the current step.
 * The waits have no time limit of their own: a bot that cannot go on just stops raising the flag.
 */
#include "game/minigames/autoplay/minigame_bot.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_object_names.h"

namespace game {

namespace {
constexpr int DRAG_STEPS = 10;
constexpr float TAP_PAUSE_SECONDS = 0.15f;  // for the screen to answer a tap
constexpr float DROP_PAUSE_SECONDS = 0.4f;  // a returning piece is home again
}  // namespace

tt::GameObject* MiniGameBot::Active(const std::string& name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// Unlike Active, this does not require the object to be active, so a title can be read while its
// page is hidden.
std::string MiniGameBot::TextOf(const std::string& name) {
    tt::GameObject* object = tt::GameObject::Find(name);
    auto* text = object ? object->GetComponentInChildren<tt::Text>(true) : nullptr;
    return text ? text->text : std::string();
}

glm::vec2 MiniGameBot::ScreenCenterOf(const tt::GameObject& object) {
    auto* rect = object.GetComponent<tt::RectTransform>();
    // An object without a rect gives the screen origin, and a caller would touch there.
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
    while (!ScreenFree()) co_await tt::NextFrame();
    finger->Tap(screen);
    Progressed();
    co_await tt::WaitForSecondsRealtime(TAP_PAUSE_SECONDS);
}

tt::Routine MiniGameBot::TapObject(const char* name) {
    co_await WaitFor(name);
    // Looked up again because WaitFor hands back no object; if it is no longer active, the tap is
    // skipped.
    if (tt::GameObject* object = Active(name)) co_await Tap(ScreenCenterOf(*object));
}

tt::Routine MiniGameBot::DragTo(glm::vec2 from, glm::vec2 to) {
    while (!ScreenFree()) co_await tt::NextFrame();
    finger->Down(from);
    co_await tt::NextFrame();
    for (int i = 1; i <= DRAG_STEPS; ++i) {
        // Moves in equal parts: from x 100 to x 300 the first step goes to 120 and the tenth to
        // exactly 300. The cast matters, as the integer division i / 10 would stay 0 until the
        // last step.
        finger->MoveTo(from + (to - from) * (static_cast<float>(i) / DRAG_STEPS));
        co_await tt::NextFrame();
    }
    // The release comes a frame after the last move, when the finger already rests on the target.
    finger->Up();
    Progressed();
    co_await tt::WaitForSeconds(DROP_PAUSE_SECONDS);
}

tt::Routine MiniGameBot::WaitFor(const char* name) {
    Doing(std::string("waiting for \"") + name + "\"");
    while (!(Active(name) && ScreenFree())) co_await tt::NextFrame();
    Progressed();
}

tt::Routine MiniGameBot::WaitGone(const char* name) {
    Doing(std::string("waiting for \"") + name + "\" to close");
    while (Active(name)) co_await tt::NextFrame();
    Progressed();
}

tt::Routine MiniGameBot::WaitForNewText(const char* name) {
    // Returns at once if the text has already changed since MarkText. A missing object reads as
    // empty text, which also counts as a change unless the mark was empty.
    Doing(std::string("waiting for \"") + name + "\" to change from \"" + markedText_ + "\"");
    while (TextOf(name) == markedText_) co_await tt::NextFrame();
    Progressed();
}

tt::Routine MiniGameBot::OpenTab(const char* tab, const char* shown) {
    // On a first launch the remote switch modetesting 0 hides the mini-game tabs.
    Doing(std::string("opening the tab \"") + tab + "\" (hidden on a first launch with modetesting 0)");
    // A tap that had no effect is simply repeated after the pause. Nothing is tapped if the page
    // already shows the object.
    while (!Active(shown)) {
        if (tt::GameObject* button = Active(tab)) co_await Tap(ScreenCenterOf(*button));
        co_await tt::WaitForSecondsRealtime(0.5f);
    }
}

void MiniGameBot::Finish(const std::string& report) {
    tt::log::Info("{}", report);
    Doing("all levels played");
    finished_ = true;
}

}  // namespace game
