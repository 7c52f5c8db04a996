/*
 * Posts PlayDrawingMode once on start and leaves the switch to the event's listeners.
 */
#include "game/scenes/first_launch_start.h"

#include "game/core/events.h"

namespace game {

void FirstLaunchStart::Start() { Post(PlayDrawingMode{}); }

}  // namespace game
