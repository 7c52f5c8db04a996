/*
 * Hands the clicked object's clip to one player shared by all instances; until SetPlayer installs
 * one, the empty function is skipped.
 */
#include "engine/ui/button_click_sound_effect.h"

namespace tt {
namespace {

ButtonClickSoundEffect::Player& InstalledPlayer() {
    static ButtonClickSoundEffect::Player player;
    return player;
}

}  // namespace

void ButtonClickSoundEffect::SetPlayer(Player player) {
    InstalledPlayer() = std::move(player);
}

void ButtonClickSoundEffect::OnPointerClick(PointerEventData&) {
    if (const Player& player = InstalledPlayer()) player(clip);
}

}  // namespace tt
