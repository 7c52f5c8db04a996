/*
 * Checks three animated widgets frame by frame: a button with a cooldown, a panel that fades and
 * slides, and a light sweep driven through a material. Fixtures build the widget and run a frame
 * before the test body, whereas the sweep is set up on an inactive host. Tests start an animation,
 * look at it partway, then run enough frames to outlast it and check the resting state and the
 * completion actions.
 */
#include <gtest/gtest.h>

#include "engine/render/default_materials.h"
#include "game/ui/widgets/button_lighting_effect.h"
#include "game/ui/widgets/cool_down_button.h"
#include "game/ui/widgets/panel_animator.h"
#include "tests/engine/ui/ui_fixture.h"

namespace game {
namespace {

using tt::testing::UiFixture;
using namespace tt;

class CoolDownTest : public UiFixture {
protected:
    CoolDownTest() {
        RectTransform& rect = AddRect("Skip", {0.5f, 0.5f}, {0, 0}, {200, 200});
        rect.gameObject().AddComponent<UIImage>();
        button = rect.gameObject().AddComponent<Button>();
        fill = AddWidget<UIImage>("Fill", {0, 0}, {200, 200}, &rect.transform());
        // The fill covers the whole button and would otherwise take the taps meant for it.
        fill->raycastTarget = false;
        badge = &GameObject::Create("Badge", &rect.transform());
        coolDown = rect.gameObject().AddComponent<CoolDownButton>();
        coolDown->fillImg = fill;
        // Elements in this list are hidden while the button cools down and come back when it is
        // ready.
        coolDown->visibleElementsOnDone.emplace_back(badge);
        coolDown->AddListener([this] { ++clicks; });
        Frame();
    }
    Button* button = nullptr;
    UIImage* fill = nullptr;
    GameObject* badge = nullptr;
    CoolDownButton* coolDown = nullptr;
    int clicks = 0;
};

TEST_F(CoolDownTest, ClickRunsTheActionThenCoolsDown) {
    coolDown->cooldownSeconds = [] { return 1.0f; };
    Tap(Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(badge->activeSelf());
    // The fill starts near full and drains to zero, so just after the tap it must still be above
    // 0.9.
    EXPECT_GT(fill->fillAmount, 0.9f);

    Tap(Center());
    EXPECT_EQ(clicks, 1) << "no click while cooling down";
    // Together with the frames used by the taps, these outlast the one-second cooldown.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(fill->fillAmount, 0.0f);
}

TEST_F(CoolDownTest, ZeroCooldownIsReadyAgainAtOnce) {
    coolDown->cooldownSeconds = [] { return 0.0f; };
    coolDown->AddListener([this] { clicks += 10; });  // replaces the first listener
    Tap(Center());
    // Ten, not eleven: the fixture's own listener no longer runs.
    EXPECT_EQ(clicks, 10);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(badge->activeSelf());
}

class PanelTest : public UiFixture {
protected:
    PanelTest() {
        RectTransform& rect = AddRect("Panel", {0.5f, 0.5f}, {0, 200}, {600, 600});
        group = rect.gameObject().AddComponent<CanvasGroup>();
        panel = rect.gameObject().AddComponent<AnimationUIPanel>();
        Frame();
    }
    CanvasGroup* group = nullptr;
    AnimationUIPanel* panel = nullptr;
};

TEST_F(PanelTest, ShowFadesInAndSlidesDownThenBecomesInteractable) {
    // The hidden position lies 100 above the place where the panel was laid out, y = 200, so
    // showing slides it from 300 down to 200.
    EXPECT_EQ(panel->hiddenAnchoredPosition, glm::vec2(0, 300));
    bool completed = false;
    panel->PlayShow([&] { completed = true; });
    Frame();
    // Input stays off until the fade ends, so a half-visible panel cannot be used.
    EXPECT_FALSE(group->interactable);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(panel->rectTransform->anchoredPosition.y, 200.0f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(group->interactable);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(panel->rectTransform->anchoredPosition, glm::vec2(0, 200));
}

TEST_F(PanelTest, CloseWithoutCompletionLeavesItActiveAndTransparent) {
    panel->PlayClose();
    for (int i = 0; i < 30; ++i) Frame();
    // Deactivating the panel is left to the completion action; with none given, it stays active at
    // its hidden position.
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(panel->rectTransform->anchoredPosition, glm::vec2(0, 300));
}

TEST_F(PanelTest, ShowingAgainStopsAPendingClose) {
    bool closed = false;
    panel->fadeOutDuraion = 0.25f;
    panel->PlayClose([&] { closed = true; });
    // One frame puts the close partway through its 0.25 s. The 30 frames after PlayShow are long
    // enough for its action to have fired had it not been stopped.
    Frame();
    panel->PlayShow();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(closed) << "the close action would deactivate a panel that is showing";
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(UiFixture, PanelWithoutACanvasGroupStillRunsItsCompletionActions) {
    auto* panel = AddRect("Bare", {0.5f, 0.5f}, {0, 0}, {300, 300}).gameObject().AddComponent<AnimationUIPanel>();
    int shown = 0;
    int closed = 0;
    // With no group to fade, the close that follows at once does not cancel the show's action;
    // both must run exactly once.
    panel->PlayShow([&] { ++shown; });
    panel->PlayClose([&] { ++closed; });
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closed, 1);
}

class LightingTest : public UiFixture {};

TEST_F(LightingTest, SweepDrivesTheMaterialWhileEnabled) {
    auto* image = AddWidget<UIImage>("Glow", {0, 0}, {200, 200});
    GameObject& host = image->gameObject();
    // Kept inactive while the fields are filled in, so the effect sees all of them when it is
    // enabled.
    host.SetActive(false);
    auto* light = host.AddComponent<ButtonLightingEffect>();
    // A clone, because the sweep writes its values into the material and the default one is
    // shared.
    light->material = DefaultSpriteMaterial()->Clone();
    light->targetImg = image;
    light->angle = 90;
    light->brightness = 2.0f;
    light->startOffset = {-1, 0};
    light->endOffset = {1, 0};
    light->duration = 1.0f;
    host.SetActive(true);
    EXPECT_EQ(image->material, light->material);
    EXPECT_FLOAT_EQ(light->material->GetFloat("_Brightness"), 0.0f);

    for (int i = 0; i < 30; ++i) Frame();  // halfway through a linear-curve sweep, eased
    const float brightness = light->material->GetFloat("_Brightness");
    EXPECT_GT(brightness, 0.5f);
    EXPECT_LT(brightness, 2.0f);
    // The angle is given in degrees: the sine of 90 is 1.
    EXPECT_NEAR(light->material->GetFloat("_SinAngle"), 1.0f, 1e-5f);
    const glm::vec4 tilingOffset = light->material->GetVector("_LightTilingOffset");
    // Brightness runs from 0 to 2 and the x offset from -1 to 1, both spans of 2. At the same t
    // they are 2t and -1 + 2t, so t = 0.5 gives brightness 1 and offset 0.
    EXPECT_NEAR(tilingOffset.z, -1.0f + brightness, 1e-4f) << "offset and brightness follow the same t";

    // Disabling must hand the image back its default material and stop the tween, or the sweep
    // would go on writing values.
    light->SetEnabled(false);
    EXPECT_EQ(image->material, nullptr);
    EXPECT_FALSE(light->tween.IsActive());
}

}  // namespace
}  // namespace game
