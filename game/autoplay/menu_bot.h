#pragma once
// "menu": from the main menu (a second launch) it taps Play, plays one level with the drawing bot,
// goes back to the menu, and opens and closes settings. A first launch, which starts in drawing
// mode, skips the tap on Play.
#include <memory>
#include <string>

#include "game/autoplay/autoplay_bot.h"

namespace game::autoplay {

std::unique_ptr<Bot> MakeMenuBot(const std::string& argument, std::string& error);

}  // namespace game::autoplay
