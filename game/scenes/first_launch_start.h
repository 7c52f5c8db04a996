#pragma once
// Starts drawing mode when the game scene starts, as a first launch does. Stands in until the
// start-up flow and the menus decide what the player sees first.
#include "engine/core/component.h"

namespace game {

class FirstLaunchStart : public tt::Component {
public:
    void Start() override;
};

}  // namespace game
