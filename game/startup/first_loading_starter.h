// Starts the first loading when the game scene starts, with consent taken as settled: the stand-in
// for the consent step, which does the same once the player has answered.
#pragma once

#include "engine/core/component.h"

namespace game {

class FirstLoadingStarter : public tt::Component {
public:
    void Start() override;
};

}  // namespace game
