/*
 * Checks how the screen manager switches screens, stacks popups, routes the back key and gates
 * input, using plain recording callbacks in place of real screens. The manager reaches the layers
 * through the registered show, hide, close and back functions and through an input gate, a
 * CanvasGroup whose blocksRaycasts it turns on and off. Tests call the manager, then compare the
 * recorded calls and clicks, the gates and the popup stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/ui/screen_manager.h"
#include "tests/engine/ui/ui_fixture.h"

namespace game {
namespace {

using tt::testing::UiFixture;

// Two screens and two popups that record what was done to them; each has a full-screen button.
class ScreenManagerTest : public UiFixture {
protected:
    ScreenManagerTest() {
        manager = tt::GameObject::Create("Screens").AddComponent<ScreenManager>();
        for (ScreenId id : {ScreenId::MainMenu, ScreenId::Drawing}) {
            tt::CanvasGroup* gate = AddLayer(ScreenIdName(id));
            // The id is captured by value because the loop variable is gone by the time the
            // manager calls back. Drawing gets a back action; MainMenu gets an empty function,
            // which makes Back() report false there.
            manager->RegisterScreen(id, {.show = [this, id] { calls.push_back(std::string("show ") + ScreenIdName(id)); },
                                         .hide = [this, id] { calls.push_back(std::string("hide ") + ScreenIdName(id)); },
                                         .back = id == ScreenId::Drawing ? [this] { calls.push_back("drawing back"); }
                                                                         : std::function<void()>(),
                                         .inputGate = gate});
            gates[ScreenIdName(id)] = gate;
        }
        for (PopupId id : {PopupId::Settings, PopupId::Rating}) {
            tt::CanvasGroup* gate = AddLayer(PopupIdName(id));
            // Popups start inactive, since their full-screen layers would otherwise cover the
            // screens before being opened.
            gate->gameObject().SetActive(false);
            manager->RegisterPopup(id, {.show = [gate] { gate->gameObject().SetActive(true); },
                                        .close =
                                            [this, gate] {
                                                // Returning false refuses the close: the manager
                                                // then keeps the popup open and holds back its
                                                // completion action.
                                                if (refuseClose) return false;
                                                gate->gameObject().SetActive(false);
                                                return true;
                                            },
                                        .inputGate = gate});
            gates[PopupIdName(id)] = gate;
        }
        Frame();
    }
    // Builds a layer that covers the 1080 by 1920 area and logs its name when tapped. The returned
    // group is the gate that decides whether taps reach it.
    tt::CanvasGroup* AddLayer(const std::string& name) {
        tt::RectTransform& rect = AddRect(name, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
        rect.gameObject().AddComponent<tt::UIImage>()->raycastTarget = true;
        rect.gameObject().AddComponent<tt::Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return rect.gameObject().AddComponent<tt::CanvasGroup>();
    }
    // Press and release get a frame each, so that calling this again counts as a new press.
    void PressBack() {
        tt::Input::InjectKey(tt::Key::Back, true);
        Frame();
        tt::Input::InjectKey(tt::Key::Back, false);
        Frame();
    }

    ScreenManager* manager = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> clicks;
    // Screens and popups share this map, keyed by their id names.
    std::map<std::string, tt::CanvasGroup*> gates;
    // Shared by both popups; stands in for a popup that cannot close yet because it is still
    // fading in.
    bool refuseClose = false;
};

TEST_F(ScreenManagerTest, OneActiveScreenAtATime) {
    manager->ShowScreen(ScreenId::MainMenu);
    manager->ShowScreen(ScreenId::Drawing);
    manager->ShowScreen(ScreenId::Drawing);
    // Showing the active screen again repeats its show without a hide, hence the two "show
    // Drawing" entries at the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"show MainMenu", "hide MainMenu", "show Drawing", "show Drawing"}));
    EXPECT_EQ(manager->ActiveScreen(), ScreenId::Drawing);
    EXPECT_FALSE(gates["MainMenu"]->blocksRaycasts) << "a screen that is not active takes no input";

    calls.clear();
    manager->ShowScreen(ScreenId::Coloring);
    EXPECT_TRUE(calls.empty()) << "an unregistered screen changes nothing";
    EXPECT_EQ(manager->ActiveScreen(), ScreenId::Drawing);
}

TEST_F(ScreenManagerTest, AModalPopupTakesTheTapsMeantForWhatIsBeneath) {
    manager->ShowScreen(ScreenId::Drawing);
    // With the menu layer off and both popups closed again, the final tap can land on Drawing
    // alone.
    gates["MainMenu"]->gameObject().SetActive(false);
    manager->OpenPopup(PopupId::Settings);
    manager->OpenPopup(PopupId::Rating);
    EXPECT_FALSE(gates["Drawing"]->blocksRaycasts);
    EXPECT_FALSE(gates["Settings"]->blocksRaycasts);

    // Rating lies on top in the hierarchy too; closing it gives the taps back to settings.
    manager->ClosePopup(PopupId::Rating);
    EXPECT_TRUE(gates["Settings"]->blocksRaycasts);
    manager->ClosePopup(PopupId::Settings);
    EXPECT_TRUE(gates["Drawing"]->blocksRaycasts);
    Tap(Center());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Drawing"}));
}

TEST_F(ScreenManagerTest, BackClosesTheTopPopupThenRunsTheScreensOwnBack) {
    manager->ShowScreen(ScreenId::Drawing);
    int closed = 0;
    manager->OpenPopup(PopupId::Settings, [&] { ++closed; });
    manager->OpenPopup(PopupId::Rating);
    // Three presses unwind in order: Rating, then Settings with its completion action, then the
    // screen's own back.
    PressBack();
    EXPECT_EQ(manager->OpenPopups(), (std::vector<PopupId>{PopupId::Settings}));
    PressBack();
    EXPECT_TRUE(manager->OpenPopups().empty());
    EXPECT_EQ(closed, 1);
    PressBack();
    EXPECT_EQ(calls.back(), "drawing back");

    manager->ShowScreen(ScreenId::MainMenu);
    EXPECT_FALSE(manager->Back()) << "the menu has no back of its own";
}

TEST_F(ScreenManagerTest, CompletionActionsRunExactlyOnce) {
    int closed = 0;
    EXPECT_TRUE(manager->OpenPopup(PopupId::Settings, [&] { ++closed; }));
    // Had this second action been kept, closing would add 100 to the count.
    EXPECT_FALSE(manager->OpenPopup(PopupId::Settings, [&] { closed += 100; })) << "already open";

    refuseClose = true;
    EXPECT_FALSE(manager->ClosePopup(PopupId::Settings)) << "still fading in";
    EXPECT_TRUE(manager->IsOpen(PopupId::Settings));
    EXPECT_EQ(closed, 0);

    refuseClose = false;
    EXPECT_TRUE(manager->ClosePopup(PopupId::Settings));
    // Neither a second close nor forgetting a popup that is already closed may run the action
    // again, so the count stays at 1.
    EXPECT_FALSE(manager->ClosePopup(PopupId::Settings));
    manager->ForgetPopup(PopupId::Settings);
    EXPECT_EQ(closed, 1);

    // An action that opens the popup again gets a fresh stack entry and its own action.
    manager->OpenPopup(PopupId::Settings, [&] { manager->OpenPopup(PopupId::Settings, [&] { closed += 10; }); });
    // The action reopens the popup from inside this call. As an open popup refuses to open, its
    // old entry must be off the stack before the action runs. The next close runs the inner
    // action: 1 + 10 = 11.
    manager->ClosePopup(PopupId::Settings);
    EXPECT_TRUE(manager->IsOpen(PopupId::Settings));
    manager->ClosePopup(PopupId::Settings);
    EXPECT_EQ(closed, 11);
}

}  // namespace
}  // namespace game
