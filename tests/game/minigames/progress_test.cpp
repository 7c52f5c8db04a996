/*
 * Checks how level progress is stored, repaired and advanced, and how the content lists are
 * filtered. Loading never trusts the stored text: whatever cannot be used is replaced by a value
 * that fits the list. The two parsers work in a similar spirit, returning the usable entries and
 * adding one reason for each entry they drop.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log_capture.h"
#include "engine/storage/player_prefs.h"
#include "game/minigames/graft/graft_puzzle.h"
#include "game/minigames/level_progress.h"
#include "game/minigames/quiz/learn_english_words.h"
#include "minigame_fixture.h"

namespace game {
namespace {

using testing::MiniGameFixture;
using Progress = MiniGameFixture;

TEST_F(Progress, EachGameHasItsOwnKeyAndALoadedLevelStaysInItsList) {
    SaveProgress(GRAFT_PROGRESS_KEY, {.level = 9, .levelall = 41});
    EXPECT_EQ(tt::PlayerPrefs::GetString("data"), R"({"level":9,"levelall":41})")
        << "the puzzle keeps its key";
    // Nothing was saved under the quiz's key, so it starts from zero even though the puzzle's
    // progress is in the same store.
    const LevelProgress quiz = LoadProgress(QUIZ_PROGRESS_KEY, 20);
    EXPECT_EQ(quiz.level, 0) << "the quiz never reads the puzzle's level as a word";
    EXPECT_EQ(quiz.levelall, 0);

    // Index 9 does not exist in a list of 4, so the last index, 3, is used. The running count has
    // no such limit and stays 41.
    const LevelProgress puzzle = LoadProgress(GRAFT_PROGRESS_KEY, 4);  // the list got shorter
    EXPECT_EQ(puzzle.level, 3);
    EXPECT_EQ(puzzle.levelall, 41) << "the title keeps counting";
    EXPECT_TRUE(log.Contains(R"(Mini-game progress "data": level 9 is outside the 4 levels; using 3)"));

    struct Case {
        const char* stored;
        int level, levelall;
    };
    // Text that is not JSON and JSON that is not an object both give zeros, and negative numbers
    // are raised to 0. In the last case only the level has the wrong type, so it alone becomes 0
    // and the 5 beside it survives.
    for (const Case& c :
         {Case{"not json", 0, 0}, Case{"[1,2]", 0, 0}, Case{R"({"level":-3,"levelall":-1})", 0, 0},
          Case{R"({"level":"2","levelall":5})", 0, 5}}) {
        tt::PlayerPrefs::SetString("data", c.stored);
        const LevelProgress loaded = LoadProgress(GRAFT_PROGRESS_KEY, 10);
        EXPECT_EQ(loaded.level, c.level) << c.stored;
        EXPECT_EQ(loaded.levelall, c.levelall) << c.stored;
    }
}

TEST(ProgressAdvance, TheLevelWrapsWhileTheCountGoesOn) {
    LevelProgress progress{.level = 8, .levelall = 8};
    AdvanceProgress(progress, 10);
    EXPECT_EQ(progress.level, 9);
    // 9 is the last index of ten levels, so the next step goes to 0, while the count has risen
    // from 8 to 10 over the two calls.
    AdvanceProgress(progress, 10);
    EXPECT_EQ(progress.level, 0);
    EXPECT_EQ(progress.levelall, 10);
}

TEST(ContentLists, MalformedPuzzlesAndWordsAreLeftOutWithTheirReason) {
    tt::LogCapture log;
    std::vector<std::string> problems;
    // "twin" has an allowed number of pieces and fails only on the repeated name. The last entry
    // has three distinct pieces and fails only on its empty id.
    const auto puzzles = ParseGraftPuzzles(nlohmann::json::parse(R"({"puzzles": [
        {"id": "cat", "picture": "cat", "pieces": ["head", "body", "tail"]},
        {"id": "two", "picture": "two", "pieces": ["a", "b"]},
        {"id": "twin", "picture": "twin", "pieces": ["a", "b", "a"]},
        {"id": "", "picture": "x", "pieces": ["a", "b", "c"]}]})"),
                                           &problems);
    ASSERT_EQ(puzzles.size(), 1u);
    EXPECT_EQ(puzzles[0].pieces.size(), 3u);
    EXPECT_EQ(problems, (std::vector<std::string>{R"(puzzle "two" has 2 pieces (3 to 6))",
                                                  R"(puzzle "twin" has two pieces "a" for one slot)",
                                                  "a puzzle has no id"}));

    // The parsers append to the list, so the puzzles' reasons have to go before the words are
    // checked.
    problems.clear();
    const auto words = ParseQuizWords(nlohmann::json::parse(R"({"words": [
        {"name": "egg"}, {"name": ""}, {"name": "elephant"}, {"name": "caf\u00e9", "picture": "coffee"}, {"name": 7}]})"),
                                      &problems);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].count, 3);
    EXPECT_EQ(words[0].picture, "egg");
    EXPECT_EQ(words[1].count, 4) << "code points, not bytes";
    EXPECT_EQ(words[1].picture, "coffee");
    EXPECT_EQ(words[1].audioName, "caf\xC3\xA9");
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "a word is empty", R"("elephant" has 8 letters, more than the 7 letter buttons)",
                            "a word is empty"}));
    EXPECT_TRUE(
        log.Contains(R"(Quiz words: "elephant" has 8 letters, more than the 7 letter buttons; left out)"));
}

}  // namespace
}  // namespace game
