/*
 * Plays the spelling quiz by tapping its letter buttons and checks the slots, the saved progress
 * and the level title. Two words are enough for a full round: "egg" is spelled out, "cat" is
 * skipped with a rewarded ad, and the list starts again. Buttons are looked up by the letter they
 * show, so the test does not depend on their order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "game/ads/ads_utility.h"
#include "game/minigames/minigame_names.h"
#include "game/minigames/quiz/quiz_pages.h"
#include "minigame_fixture.h"

namespace game {
namespace {

using testing::MiniGameFixture;

// The quiz's pages with two words of its own (no content needed: pictures and audio are optional).
class QuizPlay : public MiniGameFixture {
protected:
    QuizPlay() {
        auto& root = AddRect("QuizRoot", glm::vec2(0.5f), {0, 0}, {1080, 1290});
        // The pages stay inactive until the two words have replaced the list, so nothing starts on
        // other content. Only after BtnPlay has opened the play page is its component fetched.
        root.gameObject().SetActive(false);
        quiz = &BuildLearnEnglish(engine.scenes().activeScene(), root.transform());
        quiz->list_lv =
            ParseQuizWords(nlohmann::json::parse(R"({"words": [{"name": "egg"}, {"name": "cat"}]})"));
        root.gameObject().SetActive(true);
        Frame();
        quiz->BtnPlay();
        Frame();
        play = quiz->gplay->GetComponent<GamePlay_English>();
    }
    // The shown buttons carrying `letter`.
    std::vector<int> ButtonsWith(const std::string& letter) const {
        std::vector<int> ids;
        for (int i = 0; i < QUIZ_LETTER_COUNT; ++i)
            if (play->btn[i]->activeSelf() && play->txt_btn[i]->text == letter) ids.push_back(i);
        return ids;
    }
    void TapButton(int id) { Tap(play->btn[id]->GetComponent<tt::RectTransform>()->ScreenCenter()); }
    Lean_English* quiz = nullptr;
    GamePlay_English* play = nullptr;
};

TEST_F(QuizPlay, LettersFillInOrderAndARepeatedLetterTakesEitherButton) {
    ASSERT_EQ(play->list_txt, (std::vector<std::string>{"e", "g", "g"}));
    for (int i = 0; i < QUIZ_LETTER_COUNT; ++i) EXPECT_EQ(play->btn[i]->activeSelf(), i < 3);

    // Both ids are taken before any tap, as buttons that have been used may no longer be found by
    // ButtonsWith.
    const std::vector<int> gs = ButtonsWith("g");
    ASSERT_EQ(gs.size(), 2u);
    // A wrong tap costs nothing but the sound: the count, the open slot and the button all stay as
    // they were.
    TapButton(gs[1]);  // a "g" before the "e": wrong
    EXPECT_TRUE(log.Contains("Mini-game sound \"fail\""));
    EXPECT_EQ(play->count, 0);
    EXPECT_EQ(play->txt_img[0]->color, GamePlay_English::OPEN_SLOT) << "the slot stays open";
    EXPECT_TRUE(play->btn[gs[1]]->activeSelf());

    TapButton(ButtonsWith("e")[0]);
    TapButton(gs[1]);  // the second "g" button serves the first "g"
    EXPECT_EQ(play->count, 2);
    EXPECT_EQ(play->txt_img[1]->color, GamePlay_English::FILLED_SLOT);
    // The remaining "g" fills the last slot, so the two buttons were used in reverse order. A tap
    // is matched by its letter, not by its button.
    TapButton(gs[0]);
    EXPECT_EQ(play->count, 3);
    EXPECT_EQ(tt::PlayerPrefs::GetString("data_english"), "") << "the win comes 2 s later";
    Wait(2.1);
    EXPECT_TRUE(play->pn_win->activeSelf());
    EXPECT_EQ(tt::PlayerPrefs::GetString("data_english"), R"({"level":1,"levelall":1})")
        << "saved after each word";
    // The title is the running count plus one, not the level index plus one. After the wrap below
    // the index is 0 but the title reads "LEVEL 3".
    EXPECT_EQ(quiz->txtlv[0]->text, "LEVEL 2");
    EXPECT_FALSE(tt::PlayerPrefs::HasKey("data")) << "the puzzle's progress is left alone";

    // The win has already moved the progress to "cat"; this button only shows it. The count
    // reaches 2 with the skip that follows, so the tap itself adds nothing.
    Tap(tt::GameObject::Find(minigame_names::QUIZ_NEXT_BUTTON)
            ->GetComponent<tt::RectTransform>()
            ->ScreenCenter());
    EXPECT_EQ(play->list_txt, (std::vector<std::string>{"c", "a", "t"}));
    AdsUtility::SetGrantRewards(true);
    play->AdsBtnNextLV();
    AdsUtility::SetGrantRewards(false);
    EXPECT_EQ(play->list_txt, (std::vector<std::string>{"e", "g", "g"}))
        << "after the last word the first again";
    EXPECT_EQ(tt::PlayerPrefs::GetString("data_english"), R"({"level":0,"levelall":2})");
    EXPECT_EQ(quiz->txtlv[0]->text, "LEVEL 3");
}

}  // namespace
}  // namespace game
