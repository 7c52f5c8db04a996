/*
 * Checks how coroutines started on a component move with the engine's frames: in which frame each
 * kind of wait ends, how nesting and exceptions behave, and what stops a routine. A component
 * marks each step with the frame number, and the tests run ticks of fixed length and compare the
 * marks. A routine runs up to its first wait inside StartRoutine, so marks made before that wait
 * carry frame 0 when it is started before the first tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "engine/core/routine_runner.h"

namespace tt::test {
namespace {

using ::testing::ElementsAre;

// Runs routines and records, per step, the frame it reached.
struct Runner : Component {
    std::vector<std::string> steps;
    bool flag = false;

    void Mark(const std::string& step) { steps.push_back(step + "@" + std::to_string(Time::frameCount())); }

    Routine Waits() {
        Mark("begin");
        co_await NextFrame();
        Mark("next");
        co_await WaitForSeconds(0.3f);
        Mark("game");
        co_await WaitForSecondsRealtime(0.2f);
        Mark("real");
        co_await WaitUntil([this] { return flag; });
        Mark("flag");
    }
    // Taken by value, so the coroutine keeps its own copy across the wait.
    Routine GameWait(float seconds) {
        co_await WaitForSeconds(seconds);
        Mark("game");
    }
    Routine RealWait(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        Mark("real");
    }
    Routine Child() {
        Mark("child begin");
        co_await NextFrame();
        Mark("child end");
    }
    Routine Parent() {
        co_await Child();
        Mark("parent after child");
    }
    Routine Throws() {
        // Puts the throw into a later tick; without this wait it would happen inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("bad data");
    }
    Routine Forever() {
        while (true) {
            co_await NextFrame();
            Mark("tick");
        }
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    // Relies on the engine being declared first, since creating an object needs a running engine.
    Runner& runner = *GameObject::Create("Runner").AddComponent<Runner>();
    void Ticks(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
};

TEST_F(RoutineTest, WaitsResumeInTheRightFrames) {
    runner.StartRoutine(runner.Waits());
    // The real-time wait ends in frame 6. Frames 7 and 8 show that the last wait holds while the
    // flag is false, so its mark comes in frame 9.
    Ticks(8);
    runner.flag = true;
    Ticks(1);
    // 0.3 s of game time from frame 1 ends in frame 4; 0.2 s of real time from there ends in frame 6.
    EXPECT_THAT(runner.steps, ElementsAre("begin@0", "next@1", "game@4", "real@6", "flag@9"));
}

TEST_F(RoutineTest, GameTimeStopsAtTimeScaleZeroButRealTimeRuns) {
    Time::SetTimeScale(0.0f);
    RoutineHandle game = runner.StartRoutine(runner.GameWait(0.5f));
    runner.StartRoutine(runner.RealWait(0.5f));
    Ticks(10);
    // Five frames of 0.1 s make up the 0.5 s of real time, while game time has not moved at all.
    EXPECT_THAT(runner.steps, ElementsAre("real@5"));
    EXPECT_TRUE(game.IsRunning());
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);

    Time::SetTimeScale(2.0f);
    // At scale 2 a frame adds 0.2 s of game time: 0.2, 0.4, 0.6. The 0.5 s wait therefore ends in
    // the third of these frames, number 13.
    Ticks(3);
    EXPECT_THAT(runner.steps, ElementsAre("real@5", "game@13"));
}

TEST_F(RoutineTest, ZeroSecondWaitStillTakesAFrame) {
    runner.StartRoutine(runner.GameWait(0.0f));
    EXPECT_TRUE(runner.steps.empty());
    Ticks(1);
    EXPECT_THAT(runner.steps, ElementsAre("game@1"));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsCaller) {
    runner.StartRoutine(runner.Parent());
    Ticks(2);
    // The parent goes on in the same frame in which its child ends; nesting costs no extra frame.
    EXPECT_THAT(runner.steps, ElementsAre("child begin@0", "child end@1", "parent after child@1"));
}

TEST_F(RoutineTest, ExceptionStopsOnlyThatRoutine) {
    LogCapture log;
    RoutineHandle failing = runner.StartRoutine(runner.Throws());
    runner.StartRoutine(runner.Forever());
    Ticks(2);
    EXPECT_TRUE(failing.isDone());
    EXPECT_TRUE(log.Contains("Routine stopped by an exception: bad data"));
    EXPECT_THAT(runner.steps, ElementsAre("tick@1", "tick@2"));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    RoutineHandle first = runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Forever());
    Ticks(1);
    runner.StopRoutine(first);
    // The handle reports the stop at once, without another tick.
    EXPECT_TRUE(first.isDone());
    Ticks(1);
    runner.StopAllRoutines();
    Ticks(1);
    // Both routines tick in frame 1, the remaining one in frame 2, and none in frame 3.
    EXPECT_THAT(runner.steps, ElementsAre("tick@1", "tick@1", "tick@2"));
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> end;
    };
    const Case cases[] = {
        {"deactivate", [](GameObject& o) { o.SetActive(false); }},
        {"deactivate parent", [](GameObject& o) { o.transform().parent()->gameObject().SetActive(false); }},
        {"destroy", [](GameObject& o) { Destroy(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = GameObject::Create("Parent");
        GameObject& object = GameObject::Create("Object", &parent.transform());
        Runner* r = object.AddComponent<Runner>();
        // Tells later whether r still points to a live component, which it does not after the
        // destroy case.
        Handle<Runner> alive(r);
        RoutineHandle handle = r->StartRoutine(r->Forever());
        Ticks(1);
        c.end(object);
        // Destroy takes effect at the end of this tick, so the handle is checked after it for all
        // the cases.
        Ticks(1);
        EXPECT_TRUE(handle.isDone());
        Ticks(2);
        if (alive) {
            EXPECT_EQ(r->steps.size(), 1u);
            object.SetActive(true);
            // The cases differ in which of the two objects was switched off, so both are switched
            // on.
            parent.SetActive(true);
            Ticks(1);
            EXPECT_EQ(r->steps.size(), 1u);  // a stopped routine does not come back
        }
        Destroy(parent);
        Ticks(1);
    }
    // The fixture's own runner starts nothing in this test, so the count has to be back at zero.
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    runner.StartRoutine(runner.Forever());
    runner.SetEnabled(false);
    Ticks(2);
    // Disabling a component does not touch its routines; deactivating its object, as above, stops
    // them.
    EXPECT_EQ(runner.steps.size(), 2u);
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    LogCapture log;
    runner.gameObject().SetActive(false);
    RoutineHandle handle = runner.StartRoutine(runner.Forever());
    // The caller still gets a handle to ask, one that is already done.
    EXPECT_TRUE(handle.isDone());
    EXPECT_TRUE(log.Contains("Routine not started: object \"Runner\" is inactive"));
}

}  // namespace
}  // namespace tt::test
