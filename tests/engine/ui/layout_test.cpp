/*
 * Checks how anchors, pivots and sizes turn into rectangles, first through the pure layout
 * functions and then through live objects on a canvas. The canvas tests resize the screen or
 * change a parent and read the screen corners or centre back, so canvas scale, parent transforms
 * and layout are tested together.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_layout.h"
#include "ui_fixture.h"

namespace tt {
namespace {

using testing::UiFixture;

TEST(RectLayout, AnchorsPivotAndSizeDelta) {
    const Rect parent{-500, -1000, 1000, 2000};  // pivot at its centre
    struct Case {
        const char* name;
        RectLayoutInput input;
        Rect localRect;
        glm::vec2 localPosition;
    };
    // Inputs are the lower anchor, upper anchor, pivot, offset and size delta. In the second case
    // the anchor is the parent's corner (500, 1000), and the offset (-20, -30) puts the pivot at
    // (480, 970). In the third the anchors span the parent, so the delta is added to its size:
    // 1000 - 100 = 900 and 2000 - 200 = 1800.
    const Case cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
         {-100, -50, 200, 100},
         {0, 0}},
        {"top-right corner, pivot on its corner",
         {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}},
         {-200, -100, 200, 100},
         {480, 970}},
        {"stretched with insets",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}},
         {-450, -900, 900, 1800},
         {0, 0}},
        {"bottom band", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 300}}, {-500, 0, 1000, 300}, {0, -960}},
    };
    for (const Case& c : cases) {
        const RectLayoutResult result = ComputeRectLayout(c.input, parent);
        EXPECT_EQ(result.localRect.min(), c.localRect.min()) << c.name;
        EXPECT_EQ(result.localRect.max(), c.localRect.max()) << c.name;
        EXPECT_EQ(result.localPosition, c.localPosition) << c.name;
    }
}

TEST(CanvasScale, MatchesWidthHeightOrBlend) {
    const glm::vec2 reference{1080, 1920};
    // Both ratios are 0.5 here, so the blend weight makes no difference.
    EXPECT_FLOAT_EQ(CanvasScaleFactor({540, 960}, reference, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({1536, 2048}, reference, 0.0f), 1536.0f / 1080.0f);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({1536, 2048}, reference, 1.0f), 2048.0f / 1920.0f);
    // The blend is a geometric mean: the ratios 1.4222 and 1.0667 give about 1.2317, where a plain
    // average would give 1.2444.
    EXPECT_NEAR(CanvasScaleFactor({1536, 2048}, reference, 0.5f),
                std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f), 1e-5f);
}

class CanvasLayout : public UiFixture {};

// A corner button and an inset panel keep their places when the window changes.
TEST_F(CanvasLayout, AnchoredRectsFollowTheScreen) {
    RectTransform& corner = AddRect("Corner", {1, 1}, {-20, -20}, {200, 100}, nullptr, {1, 1});
    RectTransform& panel = AddRect("Panel", {0, 0}, {0, 0}, {0, 0});
    // The insets hold on every screen size: 40 on the left and right, 100 at the bottom and 300 at
    // the top, in canvas units.
    panel.Stretch({40, 100, 40, 300});

    struct Size {
        int width, height;
    };
    for (Size size : {Size{1080, 1920}, Size{540, 960}, Size{1536, 2048}}) {
        Screen::SetSize(size.width, size.height);
        // Read after the resize, since the scale follows the screen size.
        const float scale = canvas->scaleFactor();
        const glm::vec2 screen(size.width, size.height);
        // Index 0 is the bottom-left corner and index 2 the top-right one. At 540 x 960 the scale
        // is 0.5, so the right edge lies 10 pixels in, at 530.
        const auto c = corner.GetScreenCorners();
        EXPECT_NEAR(c[2].x, screen.x - 20 * scale, 1e-3f) << size.width;
        EXPECT_NEAR(c[2].y, screen.y - 20 * scale, 1e-3f) << size.width;
        // The far edges add the button's size to its margin: 20 + 200 and 20 + 100.
        EXPECT_NEAR(c[0].x, screen.x - 220 * scale, 1e-3f) << size.width;
        EXPECT_NEAR(c[0].y, screen.y - 120 * scale, 1e-3f) << size.width;

        const auto p = panel.GetScreenCorners();
        EXPECT_NEAR(p[0].x, 40 * scale, 1e-3f) << size.width;
        EXPECT_NEAR(p[0].y, 100 * scale, 1e-3f) << size.width;
        EXPECT_NEAR(p[2].x, screen.x - 40 * scale, 1e-3f) << size.width;
        EXPECT_NEAR(p[2].y, screen.y - 300 * scale, 1e-3f) << size.width;
    }
}

TEST_F(CanvasLayout, ChildScaleRotationAndDirectMovesAreHonoured) {
    RectTransform& parent = AddRect("Parent", {0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform& child = AddRect("Child", {1, 1}, {0, 0}, {100, 100}, &parent.transform());
    parent.SetLocalScale({2, 2, 1});
    // Child centre sits on the parent's top-right corner: (200, 200) local, doubled.
    EXPECT_EQ(child.ScreenCenter(), Center() + glm::vec2(400, 400));

    parent.SetLocalScale({1, 1, 1});
    // A quarter turn counterclockwise takes the child's offset (200, 200) to (-200, 200).
    parent.transform().SetLocalEulerZ(90.0f);
    const glm::vec2 rotated = child.ScreenCenter() - Center();
    EXPECT_NEAR(rotated.x, -200.0f, 1e-3f);
    EXPECT_NEAR(rotated.y, 200.0f, 1e-3f);

    // A tween or script moving the Transform directly is taken into the anchored position.
    parent.transform().SetLocalEulerZ(0.0f);
    // Settles the child at (200, 200) first, so that the move below is measured from its laid-out
    // place.
    child.ApplyLayout();
    child.transform().SetLocalPosition(child.transform().localPosition() + glm::vec3(0, 100, 0));
    EXPECT_EQ(child.ScreenCenter(), Center() + glm::vec2(200, 300));
    EXPECT_EQ(child.anchoredPosition, glm::vec2(0, 100));
}

}  // namespace
}  // namespace tt
