// The endless "tap me" shake of a menu's play button.
#pragma once

#include "engine/core/transform.h"

namespace game {

// Restarts the shake on `button`: scale shake 1.5 s, strength 0.2, vibrato 4, randomness 90,
// fading out, after a 0.3 s pause, looping for ever (killed with the button).
void StartPlayButtonShake(tt::Transform& button);

}  // namespace game
