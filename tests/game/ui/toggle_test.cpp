/*
 * Tests tab groups, where selecting one tab switches the previous one off, and the look of single
 * toggle buttons. The group is configured while inactive, then activated; it starts in the first
 * frame and selects its initial tab in the one after. Tests read the outcome from the toggle
 * state, the image colours and a count of the actions run per tab.
 */
#include <gtest/gtest.h>

#include "game/ui/widgets/toggle_button_group.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace game {
namespace {

using tt::testing::UiFixture;
using namespace tt;

// Three tabs side by side under a group; each counts how often its action ran.
class ToggleGroupTest : public UiFixture {
protected:
    ToggleGroupTest() {
        RectTransform& bar = AddRect("Tabs", {0.5f, 0.5f}, {0, 0}, {900, 200});
        bar.gameObject().SetActive(false);  // configure before it wakes up
        for (int i = 0; i < 3; ++i) {
            // The tabs sit at x = -300, 0 and 300, and being 280 wide they leave gaps of 20.
            // TabCenter repeats this spacing and must change with it.
            RectTransform& tab = AddRect("Tab" + std::to_string(i), {0.5f, 0.5f}, {(i - 1) * 300.0f, 0},
                                         {280, 180}, &bar.transform());
            images[i] = tab.gameObject().AddComponent<UIImage>();
            tab.gameObject().AddComponent<Button>();
            auto* toggle = tab.gameObject().AddComponent<ToggleButton>();
            toggle->mainBtnImg = images[i];
            // Each tab gets its own copy, so the fixture's config stays a fixed reference for the
            // colour checks.
            toggle->toggleButtonConfig = std::make_shared<ToggleButtonConfig>(config);
            toggle->OnClickAction = [this, i] { ++actions[i]; };
            toggles[i] = toggle;
        }
        group = bar.gameObject().AddComponent<ToggleButtonGroup>();
    }
    // The index must be set before activation, because the group reads it for the initial
    // selection. After this returns the selection is still one frame away.
    void StartGroup(int initialIndex) {
        group->toggleIndex = initialIndex;
        group->gameObject().SetActive(true);
        Frame();  // Start
    }
    static glm::vec2 TabCenter(int i) { return Center() + glm::vec2((i - 1) * 300.0f, 0); }

    ToggleButtonConfig config{.mainNormalColor = {0.5f, 0.5f, 0.5f, 1}, .mainToggledColor = {1, 0.8f, 0, 1}};
    UIImage* images[3] = {};
    ToggleButton* toggles[3] = {};
    int actions[3] = {};
    ToggleButtonGroup* group = nullptr;
};

TEST_F(ToggleGroupTest, SelectsTheInitialTabOneFrameAfterStart) {
    StartGroup(1);
    EXPECT_EQ(actions[1], 0) << "not in the start frame";
    EXPECT_FALSE(toggles[1]->IsToggled());
    Frame();
    EXPECT_TRUE(toggles[1]->IsToggled());
    EXPECT_EQ(actions[1], 1);
    EXPECT_EQ(images[1]->color, config.mainToggledColor);
    EXPECT_EQ(images[0]->color, config.mainNormalColor);
}

TEST_F(ToggleGroupTest, InitialTabAlreadyOnDoesNotRunItsActionAgain) {
    // Set directly, without going through SetToggle, so the tab is already on when the group picks
    // it.
    toggles[2]->isToggled = true;
    StartGroup(2);
    Frame();
    EXPECT_EQ(actions[2], 0);
    EXPECT_EQ(images[2]->color, config.mainToggledColor) << "the look is refreshed anyway";
}

TEST_F(ToggleGroupTest, ClickingTabsSwitchesOnceAndIgnoresTheSelectedOne) {
    StartGroup(0);
    Frame();
    Tap(TabCenter(0));
    // The single run comes from the initial selection, not from the tap.
    EXPECT_EQ(actions[0], 1) << "clicking the selected tab does nothing";

    Tap(TabCenter(2));
    EXPECT_EQ(group->ToggleIndex(), 2);
    EXPECT_EQ(actions[2], 1);
    EXPECT_FALSE(toggles[0]->IsToggled());
    EXPECT_TRUE(toggles[2]->IsToggled());
    // Being switched off does not run a tab's action.
    EXPECT_EQ(actions[0], 1);
}

TEST_F(ToggleGroupTest, FindsTabsAddedAfterTheGroupWoke) {
    RectTransform& bar = AddRect("LateTabs", {0.5f, 0.5f}, {0, 600}, {600, 200});
    // The bar is already active and has no tabs yet, so the group wakes up empty and has to look
    // for its buttons later.
    auto* late = bar.gameObject().AddComponent<ToggleButtonGroup>();
    int lateActions = 0;
    for (int i = 0; i < 2; ++i) {
        RectTransform& tab = AddRect("LateTab" + std::to_string(i), {0.5f, 0.5f}, {(i - 0.5f) * 300.0f, 0},
                                     {280, 180}, &bar.transform());
        tab.gameObject().AddComponent<UIImage>();
        tab.gameObject().AddComponent<Button>();
        tab.gameObject().AddComponent<ToggleButtonTick>()->OnClickAction = [&lateActions] { ++lateActions; };
    }
    // One frame for the start and one for the initial selection, as in the other tests.
    Frame();
    Frame();
    ASSERT_EQ(late->ToggleButtons().size(), 2u);
    EXPECT_EQ(lateActions, 1) << "the initial tab was selected";
    // The second tab: (1 - 0.5) * 300 = 150 across, on a bar 600 above the centre.
    Tap(Center() + glm::vec2(150.0f, 600.0f));
    EXPECT_EQ(late->ToggleIndex(), 1);
}

TEST_F(ToggleGroupTest, ToggleButtonWithoutLabelChangesOnlyItsImages) {
    auto icon = Sprite::Create(nullptr);
    toggles[0]->icontap = icon;
    toggles[0]->iconImg = images[0];
    // Works without a started group; with no label assigned, the call must skip the text and still
    // swap the sprite.
    toggles[0]->SetToggle(true);
    EXPECT_EQ(images[0]->sprite, icon);
}

TEST_F(ToggleGroupTest, TickShowsOnlyWhenOnAndIsFoundWhenAddedAfterTheButton) {
    RectTransform& option = AddRect("Option", {0.5f, 0.5f}, {0, 500}, {100, 100});
    auto* toggle = option.gameObject().AddComponent<ToggleButtonTick>();
    // Child order matters: Background takes the first place so that Tick becomes the second child,
    // the one the toggle looks up.
    AddRect("Background", {0.5f, 0.5f}, {0, 0}, {100, 100}, &option.transform());
    UIImage* tick = AddRect("Tick", {0.5f, 0.5f}, {0, 0}, {80, 80}, &option.transform())
                        .gameObject()
                        .AddComponent<UIImage>();
    toggle->SetToggle(true);
    EXPECT_EQ(toggle->tickImg.Get(), tick) << "defaults to the second child's image, even one added later";
    EXPECT_EQ(tick->color, colors::WHITE);
    toggle->SetToggle(false);
    // The tick is hidden by a transparent colour; its object is not what changes.
    EXPECT_EQ(tick->color, colors::CLEAR);
}

}  // namespace
}  // namespace game
