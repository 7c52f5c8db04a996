// Where the first loading leads. From the second launch on: an app-open ad at "first_play_open_ad",
// then the main menu. On the first launch, by the remote switch modetesting: 0 -> drawing mode
// without the mini-game tabs, 1 -> drawing mode with them, anything else -> the menu with them.
// Either way the menu refreshes its level icon (on later launches before the ad closes). When a
// loading wait was given up the player lands on the menu with a message instead of a level that may
// not be there.
#pragma once

namespace game {

class LoadingController;

inline constexpr const char* FIRST_PLAY_OPEN_AD = "first_play_open_ad";
inline constexpr const char* SLOW_LOADING_MESSAGE = "Still getting some pictures ready";

void CompleteFirstLoading(LoadingController& loading, bool waitTimedOut);

}  // namespace game
