#pragma once
// "gallery:ID[:AREAS]": opens the gallery (from the drawing HUD, or the menu's Play first), taps
// the picture (watching the ad first when it is behind one; run with --grant-rewards), colours it
// area by area as the drawing bot colours a level and taps done after each, and finishes when the
// win panel shows. With AREAS it taps the exit button once that many more areas are done, and
// finishes back in the gallery list.
// "pens": opens the pen list from the drawing HUD, chooses every free pen in turn, closes the list.
#include <memory>
#include <string>

#include "game/autoplay/autoplay_bot.h"

namespace game::autoplay {

std::unique_ptr<Bot> MakeGalleryBot(const std::string& argument, std::string& error);
std::unique_ptr<Bot> MakePensBot(const std::string& argument, std::string& error);

}  // namespace game::autoplay
