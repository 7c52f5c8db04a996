/*
 * Turns small canvases into draw lists and inspects the batches, vertices and colours that result.
 * Each test adds widgets through the fixture, then collects the overlay into a fresh list, so
 * draws from one submission never mix with another. The text test bypasses the renderer and asks
 * the label for its geometry directly, in coordinates local to its rect.
 */
#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace tt {
namespace {

using testing::UiFixture;

class UIRendererTest : public UiFixture {
protected:
    DrawList Submit() {
        DrawList list;
        UIRenderer::Install().SubmitOverlay(list);
        return list;
    }
};

TEST_F(UIRendererTest, NeighboursSharingATextureMergeIntoOneDrawInUIOrder) {
    AddWidget<UIImage>("A", {0, 0}, {100, 100});
    AddWidget<UIImage>("B", {0, 200}, {100, 100});
    // The label uses its own texture and sits between B and C in UI order. Merging C with A and B
    // would draw it too early, so the result is three draws: 8 vertices, the label, then 4.
    AddWidget<Text>("Label", {0, 400}, {400, 100})->text = "Hello";
    AddWidget<UIImage>("C", {0, 600}, {100, 100});

    const DrawList list = Submit();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.items()[0].mesh->vertexCount(), 8) << "A and B in one batch";
    EXPECT_NE(list.items()[1].mainTexture, nullptr) << "the label's texture";
    EXPECT_EQ(list.items()[2].mesh->vertexCount(), 4);
    // Geometry is in screen pixels: A's first corner.
    EXPECT_EQ(glm::vec2(list.items()[0].mesh->vertices()[0]), Center() - glm::vec2(50, 50));
}

TEST_F(UIRendererTest, InvisibleElementsAreSkippedAndGroupAlphaReachesVertices) {
    auto* hidden = AddWidget<UIImage>("Hidden", {0, 0}, {100, 100});
    hidden->gameObject().AddComponent<CanvasGroup>()->alpha = 0.0f;
    auto* faded = AddWidget<UIImage>("Faded", {0, 200}, {100, 100});
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    faded->color = {1, 0, 0, 0.8f};

    const DrawList list = Submit();
    ASSERT_EQ(list.size(), 1u);
    // Vertex alpha is the image's alpha times the group's: 0.8 * 0.5 = 0.4. Red stays at 1, so the
    // fade is not multiplied into the colour.
    EXPECT_FLOAT_EQ(list.items()[0].mesh->colors()[0].a, 0.4f);
    EXPECT_FLOAT_EQ(list.items()[0].mesh->colors()[0].r, 1.0f);
}

TEST_F(UIRendererTest, CanvasesDrawInSortingOrder) {
    GameObject& popupRoot = GameObject::Create("Popup");
    popupRoot.AddComponent<Canvas>()->sortingOrder = 10;
    AddWidget<UIImage>("Front", {0, 0}, {10, 10}, &popupRoot.transform());
    // Created after Front, yet it must draw first because its canvas keeps sorting order 0.
    AddWidget<UIImage>("Back", {0, 0}, {20, 20});

    DrawList list = Submit();
    list.Sort();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.items()[0].sortingOrder, 0);
    EXPECT_EQ(list.items()[1].sortingOrder, 10);
    // Front is 10 wide, so its left edge is 540 - 5 = 535; Back's would be 530, which tells the
    // two apart.
    EXPECT_EQ(list.items()[1].mesh->vertices()[0].x, Center().x - 5.0f);
}

TEST_F(UIRendererTest, TextSitsInItsRectByAlignmentAndShrinksToFit) {
    auto* label = AddWidget<Text>("Label", {0, 0}, {600, 300});
    label->text = "Hi";
    struct Case {
        TextAnchor anchor;
        bool left, right, top, bottom;  // which rect edges the text touches
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::MiddleCenter, false, false, false, false},
        {TextAnchor::LowerRight, false, true, false, true},
    };
    // The 600x300 rect has a centred pivot, so its edges lie at x = -300 and 300, y = -150 and
    // 150. Corner 0 is the lower left and corner 2 the upper right. Comparing each edge test with
    // a flag also proves that the other edges are not touched.
    for (const Case& c : cases) {
        label->alignment = c.anchor;
        UIGeometry g;
        label->PopulateGeometry(g);
        ASSERT_EQ(g.positions.size(), 4u);
        const glm::vec2 lo = g.positions[0];
        const glm::vec2 hi = g.positions[2];
        EXPECT_EQ(lo.x == -300.0f, c.left);
        EXPECT_EQ(hi.x == 300.0f, c.right);
        EXPECT_EQ(hi.y == 150.0f, c.top);
        EXPECT_EQ(lo.y == -150.0f, c.bottom);
    }

    // At size 120 on a single line the text has to shrink, and the preferred size must report the
    // fitted result, not the requested one.
    label->text = "A much longer line that cannot fit";
    label->fontSize = 120;
    label->wrap = false;
    label->bestFit = true;
    const glm::vec2 fitted = label->preferredSize();
    EXPECT_LE(fitted.x, 600.0f);
    EXPECT_LE(fitted.y, 300.0f);
}

}  // namespace
}  // namespace tt
