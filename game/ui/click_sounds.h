// Every button clicks: buttons built with tt::ui::BuildButton carry a ButtonClickSoundEffect, and
// this installs the player they call, the current OneShotUIAudioHandler, on the Effect group, with
// the game's click ("Resources/Sounds/button_click") for buttons that name no clip of their own.
#pragma once

namespace tt {
class Scene;
}

namespace game {

// Creates the surviving handler object and installs the player. Call once, from the boot scene.
void InstallClickSounds(tt::Scene& scene);

}  // namespace game
