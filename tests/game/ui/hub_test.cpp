/*
 * Checks how the hub turns posted events into screen changes and how the main menu switches its
 * tabs. Tests post events or tap buttons, let frames run until the fades are over, and then read
 * the active screen, the objects' active flags and the title. The `drawing` list from the menu
 * fixture records the show and hide calls of the drawing screen, so an empty list means that the
 * hub did not react.
 */
#include <gtest/gtest.h>

#include "engine/ui/button_click_sound_effect.h"
#include "game/core/events.h"
#include "menu_fixture.h"

namespace game_test {
namespace {

using game::MainMenu;
using game::ScreenId;

class HubTest : public MenuFixture {
protected:
    std::string Title() { return ui.mainMenu->txt->text; }
    bool Active(const char* name) {
        // An object that is not found counts as inactive, so a mistyped name would also satisfy an
        // EXPECT_FALSE.
        tt::GameObject* o = engine.scenes().Find(name, true);
        return o && o->activeSelf();
    }
};

TEST_F(HubTest, PlayAndBackSwitchBetweenTheMenuAndTheDrawingScreen) {
    game::Post(game::PlayDrawingMode{});
    EXPECT_EQ(ui.screens->ActiveScreen(), ScreenId::Drawing);
    EXPECT_EQ(drawing, (std::vector<std::string>{"show"}));
    EXPECT_FALSE(Active("MainMenu"));

    game::Post(game::BackToMenuFromDrawing{});
    // The menu comes back with a fade, and these frames let it finish before the menu is checked
    // for input.
    Frames(30);
    EXPECT_EQ(ui.screens->ActiveScreen(), ScreenId::MainMenu);
    EXPECT_EQ(drawing.back(), "hide");
    EXPECT_TRUE(Active("MainMenu"));
    EXPECT_EQ(Title(), "Drawing Mode");
    EXPECT_TRUE(ui.mainMenu->canvasGroup->interactable);
}

TEST_F(HubTest, TheLevelIconKeepsItsPictureWhileTheWindowRefills) {
    game::DrawingPanel* panel = ui.mainMenu->GetDrawingPanel();
    auto picture = tt::Sprite::Create(nullptr);
    std::shared_ptr<tt::Sprite> served = picture;
    // Captures `served` by reference, so the test can change what the source returns between two
    // events.
    panel->levelIconSource = [&] { return served; };
    game::Post(game::SetLevelIcon{});
    EXPECT_EQ(panel->levelIcon->sprite, picture);
    // A source that returns null must not clear the icon: the picture set before stays.
    served = nullptr;  // the window holds fewer than three levels for a moment
    game::Post(game::SetLevelIcon{});
    EXPECT_EQ(panel->levelIcon->sprite, picture);
}

TEST_F(HubTest, EventsThatAreNoScreenChangeLeaveTheHubAlone) {
    // These events go through the same controller as the screen changes, but the hub must neither
    // switch screens nor touch the drawing screen for them.
    for (game::EventName name : {game::EventName::SkipLevelDrawing, game::EventName::UnloadLevelGallery,
                                 game::EventName::StartFillColor, game::EventName::ChooseColor, game::EventName::Undo,
                                 game::EventName::Forward, game::EventName::LoadLevelComplete}) {
        game::EventController::Instance().Notify(name, {});
    }
    EXPECT_EQ(ui.screens->ActiveScreen(), ScreenId::MainMenu);
    EXPECT_TRUE(drawing.empty());
}

TEST_F(HubTest, TheHubStopsListeningWhileInactive) {
    ui.hub->gameObject().SetActive(false);
    game::Post(game::PlayDrawingMode{});
    EXPECT_TRUE(drawing.empty());
    // The event sent while the hub was off is not made up for later, and switching it on again
    // adds one listener, not two. Either mistake would give a size other than 1.
    ui.hub->gameObject().SetActive(true);
    game::Post(game::PlayDrawingMode{});
    EXPECT_EQ(drawing.size(), 1u);
}

TEST_F(HubTest, AdBreakRunsTheCurtainThenTheCallersActionOnce) {
    int curtains = 0;
    int done = 0;
    game::Post(game::ShowAdBreak{"next_level", [&] { ++done; }});
    EXPECT_EQ(done, 1) << "without a curtain the interstitial is asked for at once";
    // With a curtain set, the hub hands over the rest of the work as `then`, and the curtain
    // decides when it runs. The count going from 1 to 2 shows that the caller's action ran once
    // for this post.
    ui.hub->showAdBreak = [&](std::function<void()> then) {
        ++curtains;
        then();
    };
    game::Post(game::ShowAdBreak{"next_level", [&] { ++done; }});
    EXPECT_EQ(curtains, 1);
    EXPECT_EQ(done, 2);
}

// Tab index -> the pages that are on and the title.
struct TabCase {
    int index;
    bool drawing, coloring, graft, english;
    const char* title;
};

TEST_F(HubTest, TabsSwitchPagesAndTitles) {
    // The rows run on one menu, so each also checks that the page of the row before was switched
    // off. 7 and -1 lie outside the four tabs and end on the drawing page.
    const TabCase cases[] = {
        {1, false, true, false, false, "Coloring Mode"}, {2, false, false, true, false, "Graft Picture"},
        {3, false, false, false, true, "Learn Englishs"}, {0, true, false, false, false, "Drawing Mode"},
        {7, true, false, false, false, "Drawing Mode"},   {-1, true, false, false, false, "Drawing Mode"},
    };
    for (const TabCase& c : cases) {
        ui.mainMenu->ShowTabOnReturn(c.index);
        Frames(30);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Active("DrawingPanel"), c.drawing);
        EXPECT_EQ(Active("ColoringPanel"), c.coloring);
        EXPECT_EQ(Active("GraftMode"), c.graft);
        EXPECT_EQ(Active("EnglishMode"), c.english);
        EXPECT_EQ(Title(), c.title);
    }
}

TEST_F(HubTest, TappingATabShowsItsPage) {
    Click("ColoringTab");
    Frames(30);
    EXPECT_EQ(Title(), "Coloring Mode");
    EXPECT_FALSE(Active("DrawingPanel"));
}

TEST_F(HubTest, EveryButtonOfTheMenusAndPopupsClicks) {
    int buttons = 0;
    // The argument includes inactive objects; without it, buttons in closed popups and hidden
    // pages would go unchecked.
    for (tt::Button* button : engine.scenes().FindObjectsOfType<tt::Button>(true)) {
        if (button->gameObject().name() == "VersionText") continue;  // the hidden tap target stays silent
        ++buttons;
        EXPECT_NE(button->GetComponent<tt::ButtonClickSoundEffect>(), nullptr) << button->gameObject().name();
    }
    // Keeps the test from passing on an empty or nearly empty search, where the loop would check
    // next to nothing.
    EXPECT_GT(buttons, 15);
}

TEST_F(HubTest, ABackPressDuringTheMenuFadeNeverLeavesADeafMenu) {
    // Hide while the show fade runs, then show again at once: the stale fade-out must not win.
    ui.mainMenu->fadeOutDuraion = 0.5f;  // the stale fade would end after the new one
    ui.screens->ShowScreen(ScreenId::MainMenu);
    // Hide starts its slow fade-out while the show fade is still running, and the Show after it
    // has to cancel that fade. Otherwise the fade-out would finish last and leave the menu
    // invisible or deaf to taps, which the three checks at the end would catch.
    ui.mainMenu->Hide();
    ui.mainMenu->Show();
    Frames(30);
    EXPECT_TRUE(Active("MainMenu"));
    EXPECT_FLOAT_EQ(ui.mainMenu->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(ui.mainMenu->canvasGroup->interactable);
}

}  // namespace
}  // namespace game_test
