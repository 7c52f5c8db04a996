/*
 * Checks the drawing-stage arithmetic and the level-number parser as plain functions, with no
 * engine, scene or fixture behind them. The tests are independent of one another and share no
 * state. Where a rule has a limit, a table sets values on and beside it, so that swapping a strict
 * comparison for an inclusive one fails, and the streamed text names the row that broke.
 */
#include "game/drawing/flow/stage_rules.h"

#include <gtest/gtest.h>

#include "game/drawing/flow/level_jump.h"

namespace game {
namespace {

using namespace StageRules;

// The rows follow min(speed + 300 × dt, 68): 15 + 30 gives 45, 45 + 30 is cut to 68, and a
// zero-length frame leaves the speed alone.
TEST(StageRules, HeldFingerSpeedsUpFromTheReleaseSpeedToTheLimit) {
    struct Case {
        float speed, dt, expected;
    };
    for (const Case& c : {Case{15, 0.1f, 45}, Case{45, 0.1f, 68}, Case{68, 0.1f, 68}, Case{15, 1 / 60.0f, 20},
                          Case{60, 0.02f, 66}, Case{15, 0.0f, 15}}) {
        EXPECT_FLOAT_EQ(NextDrawSpeed(c.speed, c.dt), c.expected) << c.speed << " + " << c.dt;
    }
    // From rest at 10 frames a second the first frame traces 0.1 × min(15 + 30, 68) = 4.5.
    EXPECT_FLOAT_EQ(0.1f * NextDrawSpeed(SPEED_AFTER_RELEASE, 0.1f), 4.5f);
}

// The traced length must exceed the smaller of 7 and half the total: 5 for an outline of 10, 7 for
// one of 40, 2 for one of 4.
TEST(StageRules, EndMarkShowsAfterSevenOrHalfTheOutline) {
    struct Case {
        float traced, total;
        bool shown;
    };
    for (const Case& c : {Case{5.0f, 10, false}, Case{5.01f, 10, true}, Case{7.0f, 40, false}, Case{7.01f, 40, true},
                          Case{3.0f, 4, true}}) {
        EXPECT_EQ(ShouldShowEndMark(c.traced, c.total), c.shown) << c.traced << " of " << c.total;
    }
}

TEST(StageRules, LiftedFingerSnapsShutOnlyStrictlyWithinEightAndLongerThanEight) {
    const glm::vec2 end{100, 0};
    struct Case {
        float tipDistance, drawn;
        bool snaps;
    };
    for (const Case& c : {Case{7.9f, 8.1f, true}, Case{8.0f, 8.1f, false}, Case{7.9f, 8.0f, false},
                          Case{0.0f, 50.0f, true}, Case{12.0f, 50.0f, false}}) {
        EXPECT_EQ(CanSnapShut(end - glm::vec2{c.tipDistance, 0}, end, c.drawn), c.snaps)
            << c.tipDistance << " from the end, " << c.drawn << " drawn";
    }
    EXPECT_TRUE(IsWithinEndSnap({7.9f, 0}, {0, 0}));
    EXPECT_FALSE(IsWithinEndSnap({8.0f, 0}, {0, 0}));
}

TEST(StageRules, PaintingDragsRelativelyAndFollowsAtTenPerSecond) {
    // The finger's travel counts 1.25 times: 10 + 4 × 1.25 = 15 and 10 + 2 × 1.25 = 12.5.
    EXPECT_EQ(PaintTarget({10, 10}, {4, 2}, {0, 0}), glm::vec2(15, 12.5f));
    EXPECT_EQ(FollowStep({0, 0}, {10, 0}, 0.05f), glm::vec2(5, 0));
    EXPECT_EQ(FollowStep({0, 0}, {10, 0}, 0.5f), glm::vec2(10, 0));  // the fraction is clamped to 1
}

TEST(StageRules, ARestingFingerStillPaintsAShortDab) {
    // A move of 0.05 counts as resting, so the stroke is stretched to 0.1 along x instead of being
    // almost a point; a move of 0.2 keeps its own end.
    const PaintStroke still = StrokeFor({3, 4}, {3.05f, 4});
    EXPECT_FALSE(still.moving);
    EXPECT_EQ(still.from, glm::vec2(3, 4));
    EXPECT_NEAR(still.to.x, 3.1f, 1e-6f);
    EXPECT_EQ(still.to.y, 4.0f);
    const PaintStroke moving = StrokeFor({3, 4}, {3.2f, 4});
    EXPECT_TRUE(moving.moving);
    EXPECT_EQ(moving.to, glm::vec2(3.2f, 4));
}

TEST(LevelJump, OnlyWholeNumbersFromOneAreLevels) {
    struct Case {
        const char* text;
        std::optional<int> level;
    };
    // Leading zeros are accepted, but signs and spaces are not, and digits too large for an int
    // give no level rather than a wrapped number.
    for (const Case& c : {Case{"1", 1}, Case{"42", 42}, Case{"007", 7}, Case{"0", std::nullopt}, Case{"-3", std::nullopt},
                          Case{"+3", std::nullopt}, Case{"", std::nullopt}, Case{" 5", std::nullopt},
                          Case{"5 ", std::nullopt}, Case{"2.5", std::nullopt}, Case{"abc", std::nullopt},
                          Case{"99999999999999999999", std::nullopt}}) {
        EXPECT_EQ(ParseLevelJump(c.text), c.level) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace game
