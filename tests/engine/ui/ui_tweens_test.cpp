/*
 * Starts UI tweens, advances the engine by chosen frame times and checks the animated properties
 * partway through. Linear easing makes each expected value simple interpolation. Tweens are tied
 * to a component, so the second half checks that killing by component or destroying its object
 * ends them.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace tt {
namespace {

class UiTweensTest : public testing::UiFixture {
protected:
    // A tween made between frames advances from the next frame on.
    void RunLinear(Tween tween, double seconds) {
        // The ease must be set before the frame runs, or that frame would use the default curve.
        tween.SetEase(Ease::Linear);
        Frame(seconds);
    }
};

TEST_F(UiTweensTest, ShortcutsAnimateTheirPropertyOnly) {
    auto* image = AddWidget<UIImage>("Image", {0, 0}, {100, 100});
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto* group = image->gameObject().AddComponent<CanvasGroup>();
    RectTransform& rect = *image->GetComponent<RectTransform>();

    RunLinear(Fade(*image, 0.0f, 1.0f), 0.5);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(glm::vec3(image->color), glm::vec3(0.2f, 0.4f, 0.6f)) << "a fade leaves the colour";

    // A quarter of the way from 1 to 0 leaves 0.75.
    RunLinear(Fade(*group, 0.0f, 1.0f), 0.25);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-4f);

    RunLinear(AnchorPosTo(rect, {100.0f, -40.0f}, 1.0f), 0.5);
    EXPECT_NEAR(rect.anchoredPosition.x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.y, -20.0f, 1e-3f);

    // Earlier tweens are still unfinished here; clearing them leaves the colour tween running
    // alone.
    Tween::KillAll();
    image->color = {0.0f, 0.0f, 0.0f, 1.0f};
    // Halfway from opaque black, green is 0.5 / 2 = 0.25 and alpha has dropped from 1 to 0.5.
    RunLinear(ColorTo(*image, {1.0f, 0.5f, 0.0f, 0.0f}, 1.0f), 0.5);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.g, 0.25f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
}

TEST_F(UiTweensTest, TheTweenStopsWithItsComponent) {
    auto* image = AddWidget<UIImage>("Image", {0, 0}, {100, 100});
    Tween fade = Fade(*image, 0.0f, 1.0f);
    EXPECT_EQ(Tween::Kill(*image), 1);
    EXPECT_FALSE(fade.IsActive());

    bool completed = false;
    fade = Fade(*image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    Frame();
    Destroy(image->gameObject());
    // Ninety frames are 1.5 seconds, longer than the one-second fade, so a surviving tween would
    // have completed by now.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace tt
