// The autoplay modes of the mini-games, registered with the game's autoplay:
// --autoplay graft:N (N puzzles) and --autoplay quiz:N (N words). The bot opens the mini-game's tab
// on the main menu, so the tabs must be shown: on a first launch the remote switch modetesting must
// not be 0.
#pragma once
