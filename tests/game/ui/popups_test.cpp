/*
 * Drives the settings, rating and event-done popups with taps and keys on the full scene UI, then
 * checks the screen manager, the scene objects and the stored player data. The usual path is to
 * open a popup, run about thirty frames so that its fade can finish, tap a named object and look
 * at the result. RateTest builds on PopupsTest and swaps in a review service whose outcome the
 * test picks, which has to be in place before a star is tapped.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log_capture.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/input_field.h"
#include "game/audio/audio_master.h"
#include "game/core/events.h"
#include "game/ui/rate_popup.h"
#include "game/ui/settings_ui_controller.h"
#include "game/ui/store_review.h"
#include "menu_fixture.h"

namespace game_test {
namespace {

using game::PopupId;

class PopupsTest : public MenuFixture {
protected:
    // A name that finds nothing also reads as inactive, so a false result does not prove that the
    // object exists.
    bool Active(const char* name) {
        tt::GameObject* o = engine.scenes().Find(name, true);
        return o && o->activeInHierarchy();
    }
    // Opens the popup by event instead of by the menu button. Thirty frames of 1/60 s give it half
    // a second before a test taps inside it.
    void OpenSettings() {
        game::Post(game::Setting{});
        Frames(30);
    }
};

TEST_F(PopupsTest, SettingsOpensFromTheMenuAndClosesWithBack) {
    Click("SettingsButton");
    Frames(30);
    EXPECT_TRUE(ui.screens->IsOpen(PopupId::Settings));
    EXPECT_FALSE(ui.mainMenu->canvasGroup->blocksRaycasts) << "the menu under the popup takes no taps";
    tt::Input::InjectKey(tt::Key::Back, true);
    Frames(1);
    tt::Input::InjectKey(tt::Key::Back, false);
    Frames(30);
    EXPECT_FALSE(Active("SettingsPopup"));
    EXPECT_TRUE(ui.mainMenu->canvasGroup->blocksRaycasts);
}

TEST_F(PopupsTest, MusicOffSilencesTheMusicGroupAtOnceAndIsStoredAtTheNextSave) {
    OpenSettings();
    Click("MusicToggle");
    EXPECT_FALSE(game::OptionSettings::musicEnabled);
    EXPECT_FLOAT_EQ(game::AudioMaster::GetInstance().GetVolume(game::AudioGroup::Music), 0.0f);
    EXPECT_TRUE(Active("MusicToggleOff"));
    EXPECT_FALSE(Active("MusicToggleOn"));
    game::OptionSettings::Save();
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(tt::PlayerPrefs::GetInt("music", -1), 0);
    Click("MusicToggle");
    EXPECT_FLOAT_EQ(game::AudioMaster::GetInstance().GetVolume(game::AudioGroup::Music), 1.0f);
}

TEST_F(PopupsTest, TenHiddenTapsRevealTheLevelInputAndReopeningCountsAgain) {
    OpenSettings();
    // Nine taps must change nothing; the tenth reveals both cheat controls and also unlocks 20
    // skins and 20 gallery entries.
    for (int i = 0; i < 9; ++i) Click("VersionText");
    EXPECT_FALSE(Active("LevelJump"));
    EXPECT_FALSE(Active("CheatSwitch"));
    Click("VersionText");
    EXPECT_TRUE(Active("LevelJump"));
    EXPECT_TRUE(Active("CheatSwitch"));
    EXPECT_EQ(game::UserData::Current().unlockSkinIndex, 20);
    EXPECT_EQ(game::UserData::Current().unlockGalleryList.size(), 20u);

    ui.screens->ClosePopup(PopupId::Settings);
    Frames(30);
    // Closing resets the count, so taps from an earlier visit do not add up with later ones.
    EXPECT_EQ(ui.settings->clickCount, 0);
}

TEST_F(PopupsTest, TheLevelInputGoesToTheLevelJump) {
    std::string asked;
    // Replaces the hub's handler, so the text is recorded and no level is loaded. It arrives as
    // typed, not as a number.
    ui.hub->onChooseLevel = [&](const std::string& text) { asked = text; };
    OpenSettings();
    for (int i = 0; i < 10; ++i) Click("VersionText");
    engine.scenes().Find("LevelInput")->GetComponent<tt::InputField>()->SetText("12");
    Click("LevelInputGo");
    EXPECT_EQ(asked, "12");
}

TEST_F(PopupsTest, VersionLineNamesTheVersionAndTheDevice) {
    EXPECT_EQ(game::SettingsUIController::TextInfo("1.2", "X"), "v1.2-X");
    OpenSettings();
    EXPECT_EQ(ui.settings->textInfo->text, "v" + tt::Application::version() + "-null");
}

class RateTest : public PopupsTest {
protected:
    // A review service whose steps succeed or fail as told.
    struct ScriptedReview : game::StoreReview {
        bool request = true;
        bool launch = true;
        // Answers inside the call itself, so the outcome of a tap is settled without waiting for a
        // later callback.
        void RequestReviewFlow(Done done) override { done(request); }
        void LaunchReviewFlow(Done done) override { done(launch); }
    };
    // The current review service is global, so it is cleared here to keep one test's script out of
    // the next.
    ~RateTest() override { game::StoreReview::SetCurrent(nullptr); }
    ScriptedReview& UseReview(bool request, bool launch) {
        auto review = std::make_unique<ScriptedReview>();
        review->request = request;
        review->launch = launch;
        // Taken before the move, which leaves the unique_ptr empty.
        ScriptedReview& ref = *review;
        game::StoreReview::SetCurrent(std::move(review));
        return ref;
    }
    int GoldStars() {
        int gold = 0;
        for (auto& star : ui.rate->imagesStarGold) gold += star->gameObject().activeSelf() ? 1 : 0;
        return gold;
    }
};

TEST_F(RateTest, InvisibleDuringItsDelayItTakesNoTaps) {
    ui.rate->Show(1.2f);
    // Ten frames are about 0.17 s, well inside the 1.2 s delay; the 90 further down add 1.5 s and
    // carry the popup past it.
    Frames(10);
    EXPECT_FALSE(ui.screens->IsOpen(PopupId::Rating));
    Click("SettingsButton");
    EXPECT_TRUE(ui.screens->IsOpen(PopupId::Settings)) << "the menu still took the tap";
    ui.screens->ClosePopup(PopupId::Settings);
    Frames(90);
    EXPECT_TRUE(ui.screens->IsOpen(PopupId::Rating));
    EXPECT_FALSE(ui.mainMenu->canvasGroup->blocksRaycasts);
}

TEST_F(RateTest, ThreeStarsOnlyColourTheStars) {
    tt::LogCapture log;
    ui.rate->Show(0.0f);
    Frames(30);
    Click("RateStar3");
    EXPECT_EQ(GoldStars(), 3);
    EXPECT_TRUE(Active("RatePopup"));
    EXPECT_EQ(log.Count("Open URL " + std::string(game::RatePopup::STORE_PAGE)), 0u);
}

TEST_F(RateTest, AFailedReviewOpensTheStorePageAndClosesWithoutRating) {
    // First the request fails, then the request succeeds and the launch fails; both must end
    // alike. The second round can show the popup again because the first left the player unrated.
    for (const auto& [request, launch] : {std::pair{false, true}, std::pair{true, false}}) {
        // A fresh capture per round, so the first round's log line cannot satisfy the second.
        tt::LogCapture log;
        UseReview(request, launch);
        ui.rate->Show(0.0f);
        Frames(30);
        Click("RateStar4");
        Frames(30);
        EXPECT_TRUE(log.Contains("Open URL " + std::string(game::RatePopup::STORE_PAGE)));
        EXPECT_FALSE(Active("RatePopup"));
        EXPECT_FALSE(ui.screens->IsOpen(PopupId::Rating));
        EXPECT_FALSE(game::UserData::Current().rated);
    }
}

TEST_F(RateTest, AReviewMarksThePlayerRatedAndThePromptNeverShowsAgain) {
    UseReview(true, true);
    ui.rate->Show(0.0f);
    Frames(30);
    Click("RateStar5");
    EXPECT_TRUE(game::UserData::Current().rated);
    Frames(120);
    EXPECT_FALSE(Active("RatePopup"));
    ui.rate->Show(0.0f);
    Frames(30);
    EXPECT_FALSE(Active("RatePopup"));
}

TEST_F(PopupsTest, TheEventDonePopupReloadsTheSceneInTheChosenMode) {
    ui.screens->OpenPopup(PopupId::DoneEvent);
    Frames(30);
    // Any value other than 1 would do; it makes the reset by the replay button visible.
    game::UserData::Current().levelEvent = 4;
    Click("ReplayEventButton");
    EXPECT_EQ(game::UserData::Current().levelEvent, 1);
    EXPECT_TRUE(game::UserData::Current().isEventMode);
}

}  // namespace
}  // namespace game_test
