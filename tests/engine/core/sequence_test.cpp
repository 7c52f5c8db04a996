/*
 * Checks tween sequences: where their parts sit on the timeline, how loops and delays repeat it,
 * and what kills, destroyed targets and tweens that already run do to it. The tweens drive a
 * vector in the fixture, callbacks note the game time, and a tick lasts 0.25 s. That step is exact
 * in binary, so many values can be compared without a tolerance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "engine/core/tween/tween.h"

namespace tt::test {
namespace {

using ::testing::ElementsAre;

struct SequenceTest : ::testing::Test {
    Engine engine;
    glm::vec3 v{0.0f};
    std::vector<std::string> events;

    // A linear tween of one component of v.
    Tween Axis(int axis, float end, float duration) {
        return Tween::To([this, axis] { return v[axis]; }, [this, axis](float x) { v[axis] = x; }, end,
                         duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(Time::time())); };
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(0.25);
    }
};

TEST_F(SequenceTest, PlacesTweensIntervalsAndCallbacksOnOneTimeline) {
    Sequence seq = Sequence::Create()
                       .InsertCallback(0.0f, Note("begin"))
                       .Append(Axis(0, 1.0f, 1.0f))       // 0 .. 1
                       .Join(Axis(1, 1.0f, 0.5f))         // 0 .. 0.5
                       .AppendInterval(0.5f)              // 1 .. 1.5
                       .AppendCallback(Note("callback"))  // 1.5
                       .Append(Axis(0, 3.0f, 1.0f))       // 1.5 .. 2.5, starts from x = 1
                       .Insert(0.25f, Axis(2, 1.0f, 0.5f))
                       .OnComplete(Note("complete"));
    // The appended parts add up to 1 + 0.5 + 1. The joined and the inserted tween end inside that
    // span and add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    Ticks(1);  // 0.25
    // After 0.25 s x is a quarter through its second, y halfway through its half second, and z is
    // just about to begin.
    EXPECT_EQ(v, glm::vec3(0.25f, 0.5f, 0.0f));
    Ticks(1);  // 0.5
    EXPECT_EQ(v, glm::vec3(0.5f, 1.0f, 0.5f));
    Ticks(3);  // 1.25: in the interval
    EXPECT_EQ(v, glm::vec3(1.0f, 1.0f, 1.0f));
    Ticks(3);  // 2.0
    // Half a second into the last tween, which runs from 1 to 3 in one second: 1 + 2 * 0.5 = 2.
    EXPECT_FLOAT_EQ(v.x, 2.0f);
    Ticks(2);
    EXPECT_FLOAT_EQ(v.x, 3.0f);
    EXPECT_FALSE(seq.IsActive());
    // The first callback sits at 0 but fires in the first tick, when the time is already 0.25.
    EXPECT_THAT(events, ElementsAre("begin@0.250000", "callback@1.500000", "complete@2.500000"));
}

TEST_F(SequenceTest, LoopsRestartFromTheRecordedStartOrTurnRound) {
    struct Case {
        LoopType type;
        float at1_25, at2;
    } const cases[] = {{LoopType::Restart, 0.25f, 1.0f}, {LoopType::Yoyo, 0.75f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        v = glm::vec3(0.0f);
        // Two steps of 0.5 s each: x to 0.5, then x to 1.
        Sequence::Create().Append(Axis(0, 0.5f, 0.5f)).Append(Axis(0, 1.0f, 0.5f)).SetLoops(2, c.type);
        // 1.25 s is 0.25 s into the second loop. A restart climbs again from 0 and is at 0.25; a
        // yoyo comes back down from 1 and is at 0.75.
        Ticks(5);
        EXPECT_FLOAT_EQ(v.x, c.at1_25);
        // Ends the second loop at 2 s: the restart stands at its end, 1, and the yoyo is back at
        // its start, 0.
        Ticks(3);
        EXPECT_FLOAT_EQ(v.x, c.at2);
    }
}

TEST_F(SequenceTest, EndlessTimelineWithDelayRepeats) {
    int fired = 0;
    Sequence::Create().AppendCallback([&] { ++fired; }).AppendInterval(0.5f).SetDelay(0.5f).SetLoops(-1);
    Ticks(1);
    EXPECT_EQ(fired, 0);
    // The delay is over at 0.5 s, and the callback at the head of the first cycle fires.
    Ticks(1);
    EXPECT_EQ(fired, 1);
    Ticks(4);  // 1.0 s more: two more cycles
    // The callback fires at 0.5, 1.0 and 1.5 s. The delay counts once, not before each cycle.
    EXPECT_EQ(fired, 3);
}

TEST_F(SequenceTest, KillByTargetReachesSequencesAndIdsWork) {
    Transform& pencil = GameObject::Create("Pencil").transform();
    Sequence seq = Sequence::Create()
                       .Append(Tween::LocalMove(pencil, {0.0f, 20.0f, 0.0f}, 0.3f))
                       .Append(Tween::LocalMove(pencil, {100.0f, 0.0f, 0.0f}, 0.62f))
                       .SetId("TWEEN_SHOW_CHANGE_PEN");
    Ticks(1);
    EXPECT_TRUE(Tween::IsTweening(&pencil));
    // The target belongs to the tweens inside, but the whole sequence ends and counts as one.
    EXPECT_EQ(Tween::Kill(pencil), 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(Tween::IsActive("TWEEN_SHOW_CHANGE_PEN"));
}

TEST_F(SequenceTest, DestroyedChildTargetEndsTheSequenceSilently) {
    GameObject& ball = GameObject::Create("Ball");
    int completed = 0;
    Sequence::Create().Append(Tween::MoveX(ball.transform(), 3.0f, 1.0f)).OnComplete([&] { ++completed; });
    Ticks(1);
    Destroy(ball);
    // Another 1.5 s, well past the tween's length of 1 s, so a sequence still running would have
    // completed by now.
    Ticks(6);
    EXPECT_EQ(completed, 0);
}

TEST_F(SequenceTest, RunningTweenCannotBeAdded) {
    LogCapture log;
    Tween running = Axis(0, 1.0f, 1.0f);
    // Gets the tween going on its own; one that has not run yet could still be appended.
    Ticks(1);
    Sequence seq = Sequence::Create().Append(running);
    // The refused tween adds no length to the sequence, and it keeps running by itself.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);
    EXPECT_TRUE(running.IsActive());
    EXPECT_TRUE(
        log.Contains("A tween that already runs, or belongs to a sequence, cannot be added to a sequence"));
}

}  // namespace
}  // namespace tt::test
