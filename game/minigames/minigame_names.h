// Object names of the mini-game screens, shared by the screens, scripts, autoplay and tests.
#pragma once

namespace game::minigame_names {

// Picture-graft puzzle.
inline constexpr const char* GRAFT_MENU = "GraftMenu";
inline constexpr const char* GRAFT_MENU_PICTURE = "GraftMenuPicture";
inline constexpr const char* GRAFT_PLAY_BUTTON = "GraftPlayButton";
inline constexpr const char* GRAFT_TITLE = "GraftLevelTitle";
inline constexpr const char* GRAFT_GAMEPLAY = "GraftGameplay";
inline constexpr const char* GRAFT_PLAY_TITLE = "GraftPlayTitle";
inline constexpr const char* GRAFT_BOARD = "GraftBoard";    // `pos`: the puzzle goes here
inline constexpr const char* GRAFT_PUZZLE = "GraftPuzzle";  // `obj`: the puzzle being played
inline constexpr const char* GRAFT_SLOTS = "GraftSlots";    // one slot per piece, "Slot_<piece>"
inline constexpr const char* GRAFT_TRAY = "GraftTray";      // pieces not placed, named after themselves
inline constexpr const char* GRAFT_DRAG_LAYER = "GraftDragLayer";
inline constexpr const char* GRAFT_BACK_BUTTON = "GraftBackButton";
inline constexpr const char* GRAFT_SKIP_BUTTON = "BTNNextLV";
inline constexpr const char* GRAFT_WIN_PANEL = "GraftWinPanel";  // `pn_win`
inline constexpr const char* GRAFT_NEXT_BUTTON = "GraftNextButton";
inline constexpr const char* GRAFT_SLOT_PREFIX = "Slot_";

// Word-picture quiz.
inline constexpr const char* QUIZ_MENU = "QuizMenu";
inline constexpr const char* QUIZ_MENU_PICTURE = "QuizMenuPicture";
inline constexpr const char* QUIZ_PLAY_BUTTON = "QuizPlayButton";
inline constexpr const char* QUIZ_TITLE = "QuizLevelTitle";
inline constexpr const char* QUIZ_GAMEPLAY = "QuizGameplay";
inline constexpr const char* QUIZ_PLAY_TITLE = "QuizPlayTitle";
inline constexpr const char* QUIZ_PICTURE = "QuizWordPicture";
inline constexpr const char* QUIZ_SLOT_PREFIX = "QuizSlot";      // QuizSlot0 .. QuizSlot6
inline constexpr const char* QUIZ_LETTER_PREFIX = "QuizLetter";  // QuizLetter0 .. QuizLetter6
inline constexpr const char* QUIZ_SPEAK_BUTTON = "QuizSpeakButton";
inline constexpr const char* QUIZ_BACK_BUTTON = "QuizBackButton";
inline constexpr const char* QUIZ_SKIP_BUTTON = "QuizSkipButton";
inline constexpr const char* QUIZ_WIN_PANEL = "QuizWinPanel";
inline constexpr const char* QUIZ_NEXT_BUTTON = "QuizNextButton";
inline constexpr const char* QUIZ_STAR = "QuizStar";

}  // namespace game::minigame_names
