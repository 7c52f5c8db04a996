// For bot runs (--autoplay): closes a house ad the way a player does, by tapping its close button
// through injected input once it has been on screen a moment. Bots then play on after every ad.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace game {

class HouseAdCloser : public tt::Component {
public:
    static constexpr float REACTION_SECONDS = 0.5f;

    void Update() override;

private:
    float seenAt_ = -1.0f;
    bool pressed_ = false;
    glm::vec2 point_{0.0f};
};

}  // namespace game
