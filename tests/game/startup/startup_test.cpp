/*
 * Runs the loading screen through simulated time and checks what it waits for, when it gives up
 * and what the game does next. The fixture wires a controller, a bar and a screen by hand and
 * passes the end of the first loading on to the real CompleteFirstLoading. Posted events are
 * recorded by name, and their order shows whether the player lands in a drawing or in the menu.
 * Later tests cover the curtains between levels, the quality tier and the skip button, which uses
 * the drawing curtain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/device/device.h"
#include "engine/ui/toast.h"
#include "engine/ui/ui_image.h"
#include "game/ads/ads_utility.h"
#include "game/core/events.h"
#include "game/core/remote_config_control.h"
#include "game/startup/first_loading.h"
#include "game/startup/game_manager.h"
#include "game/startup/loading_controller.h"
#include "game/startup/skip_level.h"
#include "game/ui/widgets/cool_down_button.h"
#include "tests/game/ui/menu_fixture.h"

namespace game_test {
namespace {

using game::LoadingController;

// The game scene's UI plus a loading controller with its bar, as the boot scene wires them.
class StartupTest : public MenuFixture {
protected:
    StartupTest() {
        // These settings are static and outlive a test, so each test has to start by setting them
        // again.
        game::RemoteConfigControl::RestoreDefaults();
        LoadingController::IsFirstSceneLoaded = true;
        LoadingController::IsFirstLoadingCompleted = false;
        game::GameManager::isDoneConsent = true;
        tt::RectTransform& root = AddRect("LoadingScreen", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
        tt::RectTransform& fill = AddRect("Fill", {0.5f, 0.5f}, {40, -600}, {800, 40}, &root.transform());
        auto* fillImage = fill.gameObject().AddComponent<tt::UIImage>();
        fillImage->type = tt::UIImage::Type::Filled;
        fillImage->fillMethod = tt::FillMethod::Horizontal;
        pen = &AddRect("Pen", {0.5f, 0.5f}, {0, 0}, {100, 100}, &root.transform());
        tt::GameObject& object = tt::GameObject::Create("LoadingController");
        loading = object.AddComponent<LoadingController>();
        bar = object.AddComponent<game::LoadingBar>();
        bar->fillImgae = fillImage;
        bar->penRectTransfrom = pen;
        loading->loadingBar = bar;
        loading->screen = &root.gameObject();
        loading->logo = &AddRect("Logo", {0.5f, 0.5f}, {0, 300}, {400, 400}, &root.transform()).transform();
        // Notes whether the loading timed out and then runs the real completion, so a test can
        // check both the flag and the events that follow from it.
        loading->onFirstLoadingCompleted = [this](bool timedOut) {
            completions.push_back(timedOut);
            game::CompleteFirstLoading(*loading, timedOut);
        };
        // Keeps the name of every event in the order posted. The callback captures this fixture,
        // while the event controller is shared by all tests, so the destructor must remove it.
        listener = game::EventController::Instance().OnNotify.Add(
            [this](game::EventName name, const game::EventArgs&) { posted.emplace_back(game::EventNameText(name)); });
        // The screen starts hidden, so Showing() is true only once a test has started a loading.
        root.gameObject().SetActive(false);
        Frames(2);
    }
    ~StartupTest() override {
        game::EventController::Instance().OnNotify.Remove(listener);
        game::AdsUtility::SetGrantRewards(false);
        game::RemoteConfigControl::RestoreDefaults();
    }
    // Runs in steps of 0.1 s. Adding 0.5 rounds to the nearest whole step, so a product that falls
    // just short, such as 2.9999, still gives 3 frames and not 2.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    bool Showing() { return loading->IsShowing(); }

    LoadingController* loading = nullptr;
    game::LoadingBar* bar = nullptr;
    tt::RectTransform* pen = nullptr;
    std::vector<bool> completions;
    std::vector<std::string> posted;
    game::CallbackId listener = 0;
};

TEST_F(StartupTest, ThePenRidesOnTheEdgeOfTheFill) {
    for (float progress : {0.0f, 0.5f, 1.0f}) {
        bar->SetProgress(progress);
        // The fill is 800 wide and centred on x 40, so its left edge is at 40 - 400 = -360. The
        // pen goes from there over 40 at half progress to 440 at the end.
        EXPECT_FLOAT_EQ(pen->anchoredPosition.x, 40.0f - 400.0f + 800.0f * progress);
        EXPECT_FLOAT_EQ(pen->anchoredPosition.y, -600.0f);
    }
}

// The bar runs first, then the thumbnails and then the level window are waited for, one at a time.
// Each becomes ready only after the test has seen it named as the current wait.
TEST_F(StartupTest, FirstLaunchWaitsForTheBarAndEveryWaitInOrderThenStartsDrawing) {
    bool thumbnails = false;
    bool window = false;
    loading->isAllThumbnailLoaded = [&] { return thumbnails; };
    loading->isLevelDrawGroupLoaded = [&] { return window; };
    loading->PlayFirstLoading(8.0f);
    Seconds(4.0);
    // Half of the 8 s has passed. The wide bounds allow for a fill that does not grow evenly.
    EXPECT_GT(bar->Progress(), 0.4f);
    EXPECT_LT(bar->Progress(), 0.9f);
    // 8.5 s in total: the bar's time is over, so only the thumbnails can still hold the screen.
    Seconds(4.5);
    EXPECT_EQ(loading->CurrentWait(), "coloring thumbnails");
    thumbnails = true;
    Seconds(0.3);
    EXPECT_EQ(loading->CurrentWait(), "drawing level window");
    EXPECT_TRUE(Showing());
    window = true;
    Seconds(0.3);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(completions, (std::vector<bool>{false}));
    EXPECT_TRUE(LoadingController::IsFirstLoadingCompleted);
    // The drawing mode is posted before the level icon.
    EXPECT_EQ(posted, (std::vector<std::string>{"PlayDrawingMode", "SetLevelIcon"}));
    EXPECT_FALSE(ui.mainMenu->btnGraft->activeSelf()) << "modetesting 0 hides the mini-game tabs";
}

TEST_F(StartupTest, AWaitThatNeverEndsIsGivenUpAfterTwentySecondsAndTheMenuShows) {
    tt::LogCapture log;
    loading->isLevelDrawGroupLoaded = [] { return false; };
    loading->PlayFirstLoading(8.0f);
    // The 20 s limit counts from the end of the bar, not from the start of the loading. At 27 s
    // the wait is about 19 s old and still running; 1.5 s later it is past the limit.
    Seconds(8.0 + 19.0);
    EXPECT_TRUE(Showing());
    Seconds(1.5);
    EXPECT_FALSE(Showing()) << "never a frozen loading screen";
    EXPECT_TRUE(log.Contains("Loading: gave up waiting for the drawing level window after 20 s"));
    EXPECT_TRUE(log.Contains(std::string("Toast: ") + game::SLOW_LOADING_MESSAGE));
    EXPECT_EQ(posted, (std::vector<std::string>{"SetLevelIcon"})) << "the menu, not a level that is not there";
}

// What a first launch should do for one value of `modetesting`. Drawing starts only for 0 and 1,
// and the mini-game tabs are hidden only for 0, so other values, negative ones included, open the
// menu with the tabs.
struct ModeCase {
    int modetesting;
    bool startsDrawing;
    bool tabsShown;
};

TEST_F(StartupTest, FirstLaunchBranchesOnModeTesting) {
    for (const ModeCase c : {ModeCase{0, true, false}, ModeCase{1, true, true}, ModeCase{2, false, true},
                             ModeCase{-3, false, true}}) {
        SCOPED_TRACE(c.modetesting);
        game::RemoteConfigControl::modetesting = c.modetesting;
        // One controller serves all cases, and each completion posts its events again, so the old
        // names must go first.
        posted.clear();
        game::CompleteFirstLoading(*loading, false);
        EXPECT_EQ(std::find(posted.begin(), posted.end(), "PlayDrawingMode") != posted.end(), c.startsDrawing);
        EXPECT_EQ(ui.mainMenu->btnGraft->activeSelf(), c.tabsShown);
        EXPECT_EQ(ui.mainMenu->btnLearningEng->activeSelf(), c.tabsShown);
        EXPECT_EQ(posted.back(), "SetLevelIcon");
    }
}

TEST_F(StartupTest, LaterLaunchesAskForTheAppOpenAdAfterPostingTheLevelIcon) {
    tt::LogCapture log;
    // From the second session on, the first-launch branch is skipped: `modetesting` still has its
    // default, yet no PlayDrawingMode is posted.
    game::UserData::Current().session = 2;
    game::CompleteFirstLoading(*loading, false);
    const auto lines = log.texts();
    const auto ad = std::find(lines.begin(), lines.end(), "Ads: app-open requested at \"first_play_open_ad\" (no ad network)");
    ASSERT_NE(ad, lines.end());
    EXPECT_EQ(posted, (std::vector<std::string>{"SetLevelIcon"}));
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(LoadingController::IsFirstLoadingCompleted);
}

TEST_F(StartupTest, TheDrawingCurtainHoldsAtSixTenthsUntilTheWindowIsFull) {
    bool window = false;
    loading->isLevelDrawGroupLoaded = [&] { return window; };
    loading->PlayLoadingLevelDraw();
    // The bar stops at 0.6 for as long as the window is not ready, however much time passes.
    Seconds(2.0);
    EXPECT_NEAR(bar->Progress(), 0.6f, 1e-4f);
    EXPECT_TRUE(Showing());
    window = true;
    // The curtain does not drop at once when the window is ready: it is still up after 0.2 s, and
    // gone with a full bar 0.4 s later.
    Seconds(0.2);
    EXPECT_TRUE(Showing());
    Seconds(0.4);
    EXPECT_FLOAT_EQ(bar->Progress(), 1.0f);
    EXPECT_FALSE(Showing());
}

TEST_F(StartupTest, TheColoringCurtainFillsToTheFixedShareThenCompletes) {
    // The bar takes 2 s to reach 0.69 and waits there. Only CompleteLoadingLevel takes it to the
    // end, here in 0.5 s, and hides the screen.
    loading->PlayLoadingLevelColoring(2.0f);
    Seconds(2.5);
    EXPECT_NEAR(bar->Progress(), 0.69f, 1e-4f);
    loading->CompleteLoadingLevel(0.5f);
    Seconds(0.7);
    EXPECT_FALSE(Showing());
}

TEST(QualityTier, FromMemoryAndUnchangedWhenTheQueryFails) {
    struct Case {
        int memoryMB;
        int before;
        int tier;
    };
    // Both limits belong to the lower tier: 1024 still gives 0 and 2048 still gives 1. Wherever
    // the memory is known, `before` differs from the expected tier, so the case passes only if the
    // level was really set. Zero and negative sizes count as a failed query and leave the level
    // alone.
    for (const Case c : {Case{512, 2, 0}, Case{1024, 2, 0}, Case{1025, 0, 1}, Case{2048, 0, 1}, Case{2049, 0, 2},
                         Case{0, 1, 1}, Case{-5, 0, 0}}) {
        tt::Device::SetQualityLevel(c.before);
        game::GameManager::CheckRamDevice(c.memoryMB);
        EXPECT_EQ(tt::Device::QualityLevel(), c.tier) << c.memoryMB;
    }
}

// Adds the skip button, a toast and a listener that raises the level on SkipLevelDrawing, in place
// of the real level change. The level therefore tells how many skips went through.
class SkipTest : public StartupTest {
protected:
    SkipTest() {
        // Must be set before the button is built. The base destructor restores the default.
        game::RemoteConfigControl::skipLevelCooldown = 5;  // the button reads the remote cool-down
        skip = &game::BuildSkipButton(engine.scenes().activeScene(), canvas->transform());
        AddRect("Toast", {0.5f, 0.5f}, {0, 0}, {1080, 1920}).gameObject().AddComponent<tt::Toast>();
        // The window counts as ready at once, so the curtain can close by itself during the test.
        loading->isLevelDrawGroupLoaded = [] { return true; };
        Frames(2);
        skips = game::On<game::SkipLevelDrawing>([this](const game::SkipLevelDrawing&) { ++game::UserData::Current().level; });
    }
    ~SkipTest() override { game::EventController::Instance().OnNotify.Remove(skips); }
    game::CoolDownButton* skip = nullptr;
    game::CallbackId skips = 0;
};

TEST_F(SkipTest, AGrantedRewardSkipsBehindTheCurtainAndTheButtonCoolsDown) {
    game::AdsUtility::SetGrantRewards(true);
    const int level = game::UserData::Current().level;
    Tap(skip->transform().GetComponent<tt::RectTransform>()->ScreenCenter());
    EXPECT_EQ(game::UserData::Current().level, level + 1);
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(skip->button->interactable);
    // This tap falls within the cool-down, and the level must not rise a second time although
    // rewards are still granted.
    Tap(skip->transform().GetComponent<tt::RectTransform>()->ScreenCenter());
    EXPECT_EQ(game::UserData::Current().level, level + 1) << "cooling down";
    // Just over the 5 s cool-down, which is also long enough for the curtain to finish.
    Seconds(5.2);
    EXPECT_TRUE(skip->button->interactable);
    EXPECT_FALSE(Showing());
}

TEST_F(SkipTest, WithoutARewardTheToastShowsAndNothingChanges) {
    tt::LogCapture log;
    const int level = game::UserData::Current().level;
    Tap(skip->transform().GetComponent<tt::RectTransform>()->ScreenCenter());
    EXPECT_TRUE(log.Contains("Toast: fail to obtain rewards"));
    // The log has the message right after the tap, while the toast is checked after a few frames
    // of its own.
    Frames(3);
    EXPECT_EQ(tt::Toast::Shown(), "fail to obtain rewards");
    Seconds(3.0);
    EXPECT_EQ(tt::Toast::Shown(), "") << "the message goes by itself";
    EXPECT_EQ(game::UserData::Current().level, level);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(skip->button->interactable) << "the cool-down starts on the same click, ad or not";
}

}  // namespace
}  // namespace game_test
