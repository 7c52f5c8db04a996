/*
 * Builds a scrolling list under a mask and drives it with simulated touches, checking drags,
 * inertia, edge spring-back and hit testing. The constructor assembles the view, the list and ten
 * buttons that each write their index to a shared field. Tests then inject gestures, run frames
 * and compare that field and the list's anchored position. With view and list both pinned by their
 * tops, a position of 0 shows the top and larger values move the list up.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace tt {
namespace {

using testing::UiFixture;

// A 600x800 viewport with a 600x2000 list of ten buttons, top aligned.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        RectTransform& view = AddRect("View", {0.5f, 0.5f}, {0, 0}, {600, 800});
        view.gameObject().AddComponent<UIImage>()->color = colors::CLEAR;
        view.gameObject().AddComponent<RectMask2D>();
        RectTransform& list = AddRect("List", {0.5f, 1}, {0, 0}, {600, 2000}, &view.transform(), {0.5f, 1});
        for (int i = 0; i < 10; ++i) {
            // Centres start 100 below the list's top edge at +1000 and step by 200, so 180-high
            // items leave gaps of 20.
            auto* item = AddWidget<UIImage>("Item" + std::to_string(i), {0, 900 - 200.0f * i}, {580, 180},
                                            &list.transform());
            item->gameObject().AddComponent<Button>()->onClick.AddListener([this, i] { clicked = i; });
        }
        scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll->content = &list;
        content = &list;
        // The added components get a frame to start before a test touches them.
        Frame();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    // Item indices begin at 0, so -1 means no click arrived.
    int clicked = -1;
};

TEST_F(ScrollRectTest, DragScrollsWithoutClickingAndGlidesOn) {
    Drag(Center(), Center() + glm::vec2(0, 300));
    EXPECT_EQ(clicked, -1) << "dragging a list from a button does not click it";
    const float released = content->anchoredPosition.y;
    EXPECT_GT(released, 250.0f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_GT(content->anchoredPosition.y, released) << "inertia keeps it moving";
    // Five more seconds at 60 frames per second, enough for the velocity to reach exactly zero.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(scroll->velocity, glm::vec2(0.0f)) << "and then comes to rest";
    // The scroll range is the list height minus the view height: 2000 - 800 = 1200.
    EXPECT_LE(content->anchoredPosition.y, 1200.0f + 0.5f) << "not past the bottom end of the list";

    Tap(Center());
    EXPECT_GE(clicked, 0) << "a tap still reaches the item";
}

TEST_F(ScrollRectTest, PullingPastTheTopSpringsBack) {
    Drag(Center(), Center() + glm::vec2(0, -400));
    EXPECT_LT(content->anchoredPosition.y, 0.0f);
    EXPECT_GT(content->anchoredPosition.y, -400.0f) << "over-pull follows the finger less";
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
    // Normalized position runs from 1 at the top to 0 at the bottom, which is why 0 below gives
    // 1200.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 1200.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ItemsOutsideTheViewportAreNotHit) {
    // Item 5 sits at y = -100 .. +80 - 1000 in list space, below the 800-high view.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Center() + glm::vec2(0, -500)));
    // The point is 100 below the view's lower edge but still inside the 2000-high list, so
    // clipping has to reject it.
    Tap(Center() + glm::vec2(0, -500));
    EXPECT_EQ(clicked, -1);
}

}  // namespace
}  // namespace tt
