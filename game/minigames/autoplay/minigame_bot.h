// What the mini-game bots share: a finger injected through the input model, like a player's, and
// the reading of what is on screen (object positions, texts) to decide where to touch.
//
// The routines take only trivially destructible arguments (object names are string constants): a
// routine stopped while it waits, when a run ends early, then has no argument copies to destroy.
// Once a bot has failed every wait and touch returns at once, so its routines run to their end.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace game {

class MiniGameBot : public tt::Component {
public:
    // How long the bot waits for something to show before it gives up (seconds of unscaled time).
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
    // Nothing lies over the game: no ad, ad-break curtain, consent form or offline popup.
    static bool ScreenFree();

    tt::Routine Tap(glm::vec2 screen);
    tt::Routine TapObject(const char* name);
    tt::Routine DragTo(glm::vec2 from, glm::vec2 to);
    // Waits until the object is active and nothing covers the game, dealing with what comes up.
    tt::Routine WaitFor(const char* name);
    tt::Routine WaitGone(const char* name);
    // Remembers what the text object shows; WaitForNewText waits until it shows something else.
    void MarkText(const char* name) { markedText_ = TextOf(name); }
    tt::Routine WaitForNewText(const char* name);
    // Taps the main menu's tab until the page shows the object `shown` (the loading screen may still
    // be over the menu, or the menu still fading in).
    tt::Routine OpenTab(const char* tab, const char* shown);
    // What a player does about what comes up while they wait: accepts the consent form and closes a
    // full-screen ad once its close button shows.
    tt::Routine HandleInterruptions();

    // Ends the run (exit 0) after logging `report`.
    static void Finish(const std::string& report);
    // Ends the run with an error after logging `problem`.
    static void Fail(const std::string& problem);

private:
    // Counts one frame of a wait; false when the bot has to stop (it failed, or the wait ran out).
    bool KeepWaiting(float& waited, const char* what);

    std::string markedText_;
    static inline bool failed_ = false;
};

}  // namespace game
