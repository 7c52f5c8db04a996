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
    int levelsToWin = 1;

protected:
    // The active object of that name, or nullptr.
    static tt::GameObject* Active(const std::string& name);
    // The text shown by the object of that name (or its first text child); empty when none.
    static std::string TextOf(const std::string& name);
    static glm::vec2 ScreenCenterOf(const tt::GameObject& object);
    static tt::Routine Tap(glm::vec2 screen);
    static tt::Routine TapObject(std::string name);
    static tt::Routine DragTo(glm::vec2 from, glm::vec2 to);
    // Waits until the object of that name is active.
    static tt::Routine WaitFor(std::string name);
    // Ends the run (exit 0) after logging `report`.
    static void Finish(const std::string& report);
};

}  // namespace game
