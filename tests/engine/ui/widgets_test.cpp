/*
 * Exercises a countdown timer and a grid layout inside the UI fixture. The timer tests feed it
 * fixed frame times and count callbacks, with the last start argument choosing between scaled and
 * real time. The grid test sets sizes and padding, arranges once and compares screen positions
 * with hand-computed ones.
 */
#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/timer.h"
#include "ui_fixture.h"

namespace tt {
namespace {

using testing::UiFixture;

class TimerTest : public UiFixture {};

TEST_F(TimerTest, CountsFrameTimeAndRunsDoneOnce) {
    auto* timer = GameObject::Create("Timer").AddComponent<Timer>();
    int updates = 0;
    int done = 0;
    timer->StartTimer(
        0.1f, [&] { ++updates; }, [&] { ++done; }, false);
    // Four frames give 0.12, past the 0.1 duration, so progress ends near 1.2. The six further
    // frames show that neither callback fires again.
    for (int i = 0; i < 10; ++i) Frame(0.03);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(updates, 4) << "0.03 per frame reaches 0.1 on the fourth update";
    EXPECT_GT(timer->Progress(), 1.0f) << "the last update may overshoot";

    updates = 0;
    timer->StartTimer(
        0.0f, [&] { ++updates; }, [&] { ++done; }, true);
    // The count carries over from the first run, and no frame has passed since the restart.
    EXPECT_EQ(done, 2) << "a zero duration finishes at once";
    EXPECT_EQ(updates, 0);
}

TEST_F(TimerTest, RealTimeKeepsRunningWhilePaused) {
    auto* timer = GameObject::Create("Timer").AddComponent<Timer>();
    bool scaledDone = false;
    bool realDone = false;
    Time::SetTimeScale(0.0f);
    timer->StartTimer(
        0.1f, {}, [&] { realDone = true; }, true);
    auto* other = GameObject::Create("Other").AddComponent<Timer>();
    other->StartTimer(
        0.1f, {}, [&] { scaledDone = true; }, false);
    for (int i = 0; i < 10; ++i) Frame(0.05);
    // Time scale is shared static state, so it returns to 1 before the checks and later tests run
    // at normal speed.
    Time::SetTimeScale(1.0f);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
}

class GridTest : public UiFixture {};

TEST_F(GridTest, ArrangesActiveChildrenRowByRowAndFitsItsHeight) {
    RectTransform& list = AddRect("List", {0.5f, 1}, {0, 0}, {700, 0}, nullptr, {0.5f, 1});
    auto* grid = list.gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {300, 200};
    grid->spacing = {20, 10};
    grid->columns = 2;
    // As the expected numbers show, the second value pads the bottom by 30 and the fourth the top
    // by 40.
    grid->padding = {0, 30, 0, 40};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(
            &AddRect("Cell" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {1, 1}, &list.transform()));
    // Cells 0, 1, 3, 4 and 5 remain, so cell 3 moves up to open the second row.
    cells[2]->gameObject().SetActive(false);
    grid->Arrange();

    // Five active cells: three rows.
    EXPECT_FLOAT_EQ(list.size().y, 40 + 3 * 200 + 2 * 10 + 30);
    const float top = 1920.0f;
    // Two 300-wide cells and a gap of 20 are centred in the list, so each centre lies 150 + 10 =
    // 160 from the middle.
    EXPECT_EQ(cells[0]->ScreenCenter(), glm::vec2(540 - 160, top - 40 - 100));
    EXPECT_EQ(cells[1]->ScreenCenter(), glm::vec2(540 + 160, top - 40 - 100));
    EXPECT_EQ(cells[3]->ScreenCenter(), glm::vec2(540 - 160, top - 40 - 210 - 100))
        << "the inactive cell leaves no gap";
    // Rows repeat every 200 + 10 = 210, putting the third 420 down; its lone cell keeps the left
    // column.
    EXPECT_EQ(cells[5]->ScreenCenter(), glm::vec2(540 - 160, top - 40 - 420 - 100));
}

}  // namespace
}  // namespace tt
