// What the mini-game bots share: a finger injected through the input model, like a player's, and
// the reading of what is on screen (object positions, texts) to decide where to touch.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace game {

class MiniGameBot : public tt::Component {
public:
    // How long the bot waits for something to show before it gives up (game seconds).
    static constexpr float WAIT_LIMIT_SECONDS = 60.0f;

    int levelsToWin = 1;

    // A bot gave up: the run ends with an error instead of exit 0.
    static bool failed() { return failed_; }

protected:
    // The active object of that name, or nullptr.
    static tt::GameObject* Active(const std::string& name);
    // The text shown by the object of that name (or its first text child); empty when none.
    static std::string TextOf(const std::string& name);
    static glm::vec2 ScreenCenterOf(const tt::GameObject& object);
    static tt::Routine Tap(glm::vec2 screen);
    static tt::Routine TapObject(std::string name);
    static tt::Routine DragTo(glm::vec2 from, glm::vec2 to);
    // Waits until the object of that name is active; gives up (Fail) after WAIT_LIMIT_SECONDS.
    static tt::Routine WaitFor(std::string name);
    // Taps the main menu's tab until the page shows the object `shown` (the loading screen may still
    // be over the menu, or the menu still fading in).
    static tt::Routine OpenTab(std::string tab, std::string shown);
    // What a player does about what comes up while they wait: accepts the consent form and closes a
    // full-screen ad once its close button shows.
    static tt::Routine HandleInterruptions();
    // Ends the run (exit 0) after logging `report`.
    static void Finish(const std::string& report);
    // Ends the run with an error after logging `problem`.
    static void Fail(const std::string& problem);

private:
    static inline bool failed_ = false;
};

}  // namespace game
