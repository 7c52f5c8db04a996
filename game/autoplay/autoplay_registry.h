#pragma once
// Bots by mode name. Each bot's file registers itself:
//
//   const bool registered = game::autoplay::RegisterBot("drawing", MakeDrawingBot);
//
// (the autoplay library is an object library, so every bot file is linked in).
#include <string>
#include <vector>

#include "game/autoplay/autoplay_bot.h"

namespace game::autoplay {

bool RegisterBot(const std::string& mode, BotFactory factory);
// The bot for "MODE[:ARG]", or nothing and an error (unknown mode, bad argument).
std::unique_ptr<Bot> CreateBot(const std::string& request, std::string& error);
std::vector<std::string> RegisteredModes();

// A positive whole-number argument ("drawing:3"); an empty one gives `fallback`.
std::optional<int> CountArgument(const std::string& argument, int fallback, std::string& error);

}  // namespace game::autoplay
