#pragma once
// "drawing:N": plays N drawing levels like a child would. It holds a finger down to trace each
// outline and lifts it at the end, taps the glowing colour, scribbles over the area's check
// points until the area counts as filled, taps done, and taps Next on the win panel. It finishes
// once the level after the N-th has been built.
#include <memory>
#include <string>

#include "game/autoplay/autoplay_bot.h"

namespace game::autoplay {

std::unique_ptr<Bot> MakeDrawingBot(const std::string& argument, std::string& error);

}  // namespace game::autoplay
