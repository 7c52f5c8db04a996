/*
 * Drives the drawing HUD without a game around it, then checks the phrase lists and the accuracy
 * text it shows. The fixture builds the HUD on a bare canvas in an engine's active scene, and
 * tests call the controller directly, advance time in small ticks and read back widget state.
 * Fades are the delicate part: a state change can be visible at once while taps stay blocked until
 * later ticks. The tests after the fixture cases need no engine and call static or free functions.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "game/drawing/capture_image_ui_controller.h"
#include "game/ui/drawing_hud/drawing_hud_build.h"
#include "game/ui/drawing_hud/random_string_extentions.h"

namespace game {
namespace {

class Hud : public ::testing::Test {
protected:
    void SetUp() override {
        tt::GameObject& canvas = engine.scenes().activeScene().CreateObject("Canvas");
        canvas.AddComponent<tt::RectTransform>();
        canvas.AddComponent<tt::Canvas>();
        // The sprite lookup yields empty pointers, so the HUD has to build and run without any
        // image.
        hud = &BuildDrawingHud(engine.scenes().activeScene(), canvas.transform(), [](const std::string&) {
            return std::shared_ptr<tt::Sprite>();
        });
        // Records each choice in order, so tests can compare both the colour and the index passed
        // along with it.
        hud->OnColorChoosen = [this](tt::Color color, int index) { chosen.emplace_back(color, index); };
        Tick(0.05f);
    }
    void Tick(float seconds) {
        // Time advances in fixed steps of 0.01 s, so fades run over many frames as in play. Adding
        // 0.5 rounds to the nearest count, since a product just under a whole number would
        // otherwise lose a tick; Tick(0.15f) gives 15.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) engine.Tick(0.01);
    }
    tt::Engine engine;
    PlayUIController* hud = nullptr;
    std::vector<std::pair<tt::Color, int>> chosen;
};

TEST_F(Hud, ColourButtonsReportTheirColourAndAnyOtherIndexReportsC) {
    const tt::Color a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1};
    hud->SetColors(a, b, c);
    // Index 5 has no button. It falls back to the third colour, but the callback still receives 5,
    // not a clamped 2.
    for (int index : {0, 1, 2, 5}) hud->ChooseColor(index);
    ASSERT_EQ(chosen.size(), 4u);
    EXPECT_EQ(chosen[0], std::make_pair(a, 0));
    EXPECT_EQ(chosen[1], std::make_pair(b, 1));
    EXPECT_EQ(chosen[2], std::make_pair(c, 2));
    EXPECT_EQ(chosen[3], std::make_pair(c, 5));
}

TEST_F(Hud, ColourButtonsTakeNoTapWhileTheyFadeInAndTheAccurateOneGlows) {
    hud->ShowColorButtons(1);
    EXPECT_TRUE(hud->IsChoosingColor());
    EXPECT_FALSE(hud->colorButtonsCanvasGroup->blocksRaycasts);
    EXPECT_FALSE(hud->colorButtonGlows[0]->activeSelf());
    EXPECT_TRUE(hud->colorButtonGlows[1]->activeSelf());
    // The two waits bracket the end of the fade: taps are still blocked after 0.2 s and accepted
    // after 0.35 s. A changed fade length must stay between these or the waits need changing too.
    Tick(0.2f);
    EXPECT_FALSE(hud->colorButtonsCanvasGroup->blocksRaycasts);
    Tick(0.15f);
    EXPECT_TRUE(hud->colorButtonsCanvasGroup->blocksRaycasts);
    hud->HideColorButtons();
    // Hiding blocks taps at once, while the choosing state ends only after the fade-out, so a late
    // tap cannot pick a colour.
    EXPECT_FALSE(hud->colorButtonsCanvasGroup->blocksRaycasts);
    Tick(0.3f);
    EXPECT_FALSE(hud->IsChoosingColor());
}

TEST_F(Hud, LevelTitleAndTheSloganOrAStartPhrase) {
    hud->SetLevel(12, false);
    EXPECT_EQ(hud->textLevel->text, "LEVEL 12");
    EXPECT_EQ(hud->textLevel->fontSize, 55.0f);
    hud->SetLevel(12, true);
    EXPECT_EQ(hud->textLevel->text, "HALLOWEEN LEVEL 12");
    // The longer seasonal title gets a smaller font, 40 instead of 55.
    EXPECT_EQ(hud->textLevel->fontSize, 40.0f);
    hud->SetLevelStart(nullptr, nullptr, "A crunchy apple!");
    EXPECT_EQ(hud->textEncourage->text, "A crunchy apple!");
    hud->SetLevelStart(nullptr, nullptr, "");
    const auto& start = RandomStringExtentions::StartWords();
    // Any entry of the start list is accepted, so the check does not depend on which one was
    // picked.
    EXPECT_NE(std::find(start.begin(), start.end(), hud->textEncourage->text), start.end());
}

TEST_F(Hud, DoneButtonShowsAndHides) {
    hud->SetColorDrawDoneButtonEnabled(true);
    EXPECT_TRUE(hud->buttonDone->gameObject().activeSelf());
    Tick(0.3f);
    EXPECT_NEAR(hud->drawColorDoneButton->color.a, 1.0f, 1e-3f);
    hud->SetColorDrawDoneButtonEnabled(false);
    // The button is active as soon as it is enabled and fully opaque within 0.3 s; after
    // disabling, it must be gone within five ticks.
    Tick(0.05f);
    EXPECT_FALSE(hud->buttonDone->gameObject().activeSelf());
}

TEST_F(Hud, WinPanelShowsNormalOrGalleryButtonsAndUnblocksAfterItsFade) {
    hud->ShowWin(false);
    EXPECT_TRUE(hud->levelCompletedObject->activeSelf());
    EXPECT_TRUE(hud->buttonNormalWin->activeSelf());
    EXPECT_FALSE(hud->buttonGalleryWin->activeSelf());
    EXPECT_FALSE(hud->levelCompletedBottomCanvasGroup->blocksRaycasts);
    // The lower buttons stay blocked during their fade, so a tap meant for the drawing cannot skip
    // the result.
    Tick(1.6f);
    EXPECT_TRUE(hud->levelCompletedBottomCanvasGroup->blocksRaycasts);
    int next = 0;
    // The callback refers to a local counter, so it must not be called once the test body has
    // ended.
    hud->OnNextLevel = [&next] { ++next; };
    hud->NextLevel();
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(hud->levelCompletedObject->activeSelf());
    hud->ShowWin(true);
    EXPECT_TRUE(hud->buttonGalleryWin->activeSelf());
    EXPECT_FALSE(hud->buttonNormalWin->activeSelf());
}

TEST(HudScreen, TabletIsADiagonalAboveSixAndAHalfInches) {
    // The diagonal in pixels is divided by the dots per inch: 1080 by 1920 gives about 2203, over
    // 400 is 5.5; 1536 by 2048 gives 2560, over 264 is 9.7. A density of zero must count as not a
    // tablet, although a plain float division would give infinity.
    EXPECT_FALSE(PlayUIController::IsTabletScreen({1080, 1920}, 400.0f));  // about 5.5 in
    EXPECT_TRUE(PlayUIController::IsTabletScreen({1536, 2048}, 264.0f));   // about 9.7 in
    EXPECT_FALSE(PlayUIController::IsTabletScreen({1536, 2048}, 0.0f));
}

TEST(Phrases, ListsAsTheGameShipsThem) {
    EXPECT_EQ(RandomStringExtentions::StartWords().size(), 13u);
    EXPECT_EQ(RandomStringExtentions::PerfectPraiseWords().size(), 71u);
    EXPECT_EQ(RandomStringExtentions::PraiseWords().size(), 27u);
    EXPECT_EQ(RandomStringExtentions::PerfectPraiseWords()[9], "WONDERFUL!");
    // The same phrase stands at 9 and at 60. Dropping the repeat would change the size checked
    // above and move every later entry.
    EXPECT_EQ(RandomStringExtentions::PerfectPraiseWords()[60], "WONDERFUL!");
    EXPECT_EQ(RandomStringExtentions::PraiseWords()[10], "THAT\u2019S REALLY REMARKABLE.");
    EXPECT_EQ(RandomStringExtentions::StartWords()[1], "Let\u2019s do it!");
}

TEST(Phrases, PerfectAndNonPerfectPraiseComeFromTheirListsAndRepeatWithTheSeed) {
    const auto& perfect = RandomStringExtentions::PerfectPraiseWords();
    const auto& other = RandomStringExtentions::PraiseWords();
    const std::set<std::string> perfectSet(perfect.begin(), perfect.end()), otherSet(other.begin(), other.end());
    // Equal seeds give equal sequences only if both generators are asked in the same order, so
    // each draw from the first is matched by the same draw from the second before the next kind is
    // asked for.
    tt::Random first(99), second(99);
    for (int i = 0; i < 50; ++i) {
        const std::string p = RandomStringExtentions::GetRandomPraiseWords(true, first);
        EXPECT_TRUE(perfectSet.count(p)) << p;
        EXPECT_EQ(p, RandomStringExtentions::GetRandomPraiseWords(true, second));
        const std::string n = RandomStringExtentions::GetRandomPraiseWords(false, first);
        EXPECT_TRUE(otherSet.count(n)) << n;
        EXPECT_EQ(n, RandomStringExtentions::GetRandomPraiseWords(false, second));
    }
}

TEST(Accuracy, RightColoursOverAreasRoundedUpWithAPercentAndABlank) {
    struct Case {
        int right, areas;
        const char* text;
        bool perfect;
    };
    // 2 of 3 is 66.67 percent and reads 67. The trailing blank is part of the text. Perfect means
    // exactly 1.0f, which 3/3 and 1/1 reach without rounding error.
    for (const Case& c : {Case{2, 3, "67% ", false}, Case{3, 3, "100% ", true}, Case{0, 1, "0% ", false},
                          Case{1, 1, "100% ", true}, Case{9, 10, "90% ", false}}) {
        const float accuracy = ColorAccuracy(c.right, c.areas);
        EXPECT_EQ(AccuracyText(accuracy), c.text) << c.right << "/" << c.areas;
        EXPECT_EQ(accuracy == 1.0f, c.perfect) << c.right << "/" << c.areas;
    }
}

}  // namespace
}  // namespace game
