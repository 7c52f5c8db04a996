/*
 * Kills the old tween and resets the scale first, so repeated calls neither stack shakes nor start
 * from a distorted size.
 */
#include "game/minigames/play_button_shake.h"

#include "engine/core/tween/tween.h"

namespace game {

void StartPlayButtonShake(tt::Transform& button) {
    tt::Tween::Kill(button);
    button.SetLocalScale(glm::vec3(1.0f));
    tt::Tween::ShakeScale(button, 1.5f, 0.2f, 4, 90.0f, true).SetDelay(0.3f).SetLoops(-1);
}

}  // namespace game
