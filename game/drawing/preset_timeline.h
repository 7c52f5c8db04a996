#pragma once
// End-level animation timelines as plain data: which part moves, how and when. The preset
// component plays them with tweens; tests read them directly.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/tween/ease.h"
#include "engine/core/tween/loop_type.h"

namespace game::EndLevelAnimation {

// The objects a preset animates.
enum class Part {
    Target,      // the animated transform (the drawing's container or a part of it)
    Self,        // the preset's own object (rocking rotations)
    Container,   // where the drawing was placed
    Cannonball,  // Tanks only
    Flash,       // Tanks' background flash sprite
};

enum class Channel {
    LocalX,         // value.x
    LocalY,         // value.x
    LocalPosition,  // value.xyz
    Scale,          // value.xyz
    RotationZ,      // value.x, degrees
    Color,          // value (flash sprite colour)
    PunchScale,     // value.xyz punch, with vibrato and elasticity
    Show,           // at `at`, no duration
    Hide,
};

struct Key {
    float at = 0.0f;
    float duration = 0.0f;
    Part part = Part::Target;
    Channel channel = Channel::LocalX;
    glm::vec4 value{0.0f};
    tt::Ease ease = tt::Ease::OutQuad;
    int vibrato = 10;
    float elasticity = 1.0f;
};

struct Timeline {
    float delay = 0.0f;
    int loops = 1;  // -1: forever
    tt::LoopType loopType = tt::LoopType::Restart;
    std::vector<Key> keys;

    // End of the last key (one cycle).
    float CycleDuration() const;
};

}  // namespace game::EndLevelAnimation
