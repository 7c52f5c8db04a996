// What the mini-game bots share: the autoplay finger (the same injected input a player's finger
// gives) and the reading of what is on screen (object positions, texts) to decide where to touch.
// A bot runs as timed routines on its own object; the autoplay driver's bot (minigame_autoplay.cpp)
// answers the common screens (consent, ads, rating) and passes its progress and end on.
//
// The routines take only trivially destructible arguments (object names are string constants): a
// routine stopped while it waits, when a run ends early, then has no argument copies to destroy.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/autoplay/autoplay_bot.h"

namespace game {

class MiniGameBot : public tt::Component {
public:
    int levelsToWin = 1;
    autoplay::Finger* finger = nullptr;  // the driver's, set before the bot starts

    // The game moved on since the last call.
    bool TakeProgress() { return std::exchange(progressed_, false); }
    bool finished() const { return finished_; }
    // What the bot is doing, for the driver's stuck message.
    const std::string& doing() const { return doing_; }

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
    // Waits until the object is active and nothing covers the game.
    tt::Routine WaitFor(const char* name);
    tt::Routine WaitGone(const char* name);
    // Remembers what the text object shows; WaitForNewText waits until it shows something else.
    void MarkText(const char* name) { markedText_ = TextOf(name); }
    tt::Routine WaitForNewText(const char* name);
    // Taps the main menu's tab until the page shows the object `shown` (the loading screen may still
    // be over the menu, or the menu still fading in).
    tt::Routine OpenTab(const char* tab, const char* shown);

    void Doing(std::string what) { doing_ = std::move(what); }
    void Progressed() { progressed_ = true; }
    // The bot played what it was asked to: logs `report`, and the run ends with exit code 0.
    void Finish(const std::string& report);

private:
    std::string markedText_;
    std::string doing_ = "starting";
    bool progressed_ = false;
    bool finished_ = false;
};

}  // namespace game
