/*
 * Runs tweens on a real engine with hand-fed time steps and checks the animated value, the
 * callback counts and the handle state after a known number of ticks. The fixture owns the engine
 * and one float; FloatTo builds a tween on that float, Ticks moves the clock, and the test then
 * reads the float back. The two Easing tests call the curve function directly and need no engine.
 * Tweens are found again through their handle, an id or a target, and the kill tests cover all
 * three ways.
 */
#include "engine/core/tween/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "engine/core/tween/tween_manager.h"

namespace tt::test {
namespace {

struct TweenTest : ::testing::Test {
    Engine engine;
    float value = 0.0f;

    // The start value is read through the getter rather than passed in, so a test can change value
    // before the tween starts. The lambdas capture the fixture, which outlives the tween's use
    // here.
    Tween FloatTo(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The default step of 0.25 is exact in binary, so four ticks make exactly one second and the
    // expected values need no allowance for drift.
    void Ticks(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The casts rely on the enumerators being contiguous from Linear to InOutBack; a curve added
    // after InOutBack would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        // Sampling just below 1 catches a curve that reaches 1 only through a special case at the
        // very end and would visibly jump on its last frame.
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f - 1e-6f), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
    }
}

TEST(Easing, CurvesHaveTheirShape) {
    // The expected values follow from the formulas: in-out-quad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125, and out-sine at 1/3 is sin(30 degrees) = 0.5.
    struct Case {
        Ease ease;
        float t, expected;
    } const cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutSine, 1.0f / 3.0f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);

    float peak = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) peak = std::max(peak, Evaluate(Ease::OutBack, t));
    EXPECT_GT(peak, 1.05f);  // overshoots before settling
}

TEST_F(TweenTest, RunsToItsEndWithTheDefaultEase) {
    int completed = 0, killed = 0;
    // The kill callback also fires on a natural end, so both counters must reach one without any
    // call to Kill.
    Tween tween = FloatTo(1.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Ticks(2);
    EXPECT_FLOAT_EQ(value, 0.75f);  // out-quad at half time
    EXPECT_TRUE(tween.IsActive());
    Ticks(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    // Ticking on past the end shows that neither callback repeats.
    Ticks(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, EndsOnTheFrameThatReachesItsDuration) {
    int completed = 0;
    FloatTo(1.0f, 1.0f).OnComplete([&] { ++completed; });
    Ticks(9, 0.1);
    EXPECT_EQ(completed, 0);
    Ticks(1, 0.1);  // ten 0.1 s steps add up to slightly less than 1 s in binary
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, CustomCurveShapesTheProgress) {
    // A step curve makes the elapsed share visible: one tick gives t = 0.25 and the value 0, three
    // ticks give t = 0.75 and the value 1.
    FloatTo(1.0f, 1.0f).SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    Ticks(1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Ticks(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValue) {
    FloatTo(1.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Ticks(1);
    value = 0.5f;  // changed during the delay: the tween starts from here
    // This tick uses up the 0.5 s delay, and the start value is taken as 0.5 instead of the 0 that
    // held when the tween was made.
    Ticks(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Half of the duration has passed: 0.5 + (1 - 0.5) * 0.5 = 0.75.
    Ticks(1);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, LoopKinds) {
    // Six ticks are 1.5 cycles and eight are 2. In its second cycle Restart runs 0 to 1 again,
    // Yoyo runs 1 back to 0, and Incremental runs on from 1 to 2. A loop count of -1 never ends.
    struct Case {
        LoopType type;
        int loops;
        float at1_5, atEnd;
        bool activeAfter;
    } const cases[] = {
        {LoopType::Restart, 2, 0.5f, 1.0f, false},
        {LoopType::Yoyo, 2, 0.5f, 0.0f, false},
        {LoopType::Incremental, 2, 1.5f, 2.0f, false},
        {LoopType::Yoyo, -1, 0.5f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0.0f;
        int steps = 0;
        Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        Ticks(6);
        EXPECT_FLOAT_EQ(value, c.at1_5);
        Ticks(2);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(tween.IsActive(), c.activeAfter);
        // The endless case is still running here, and its step callback refers to a counter that
        // dies with this iteration.
        tween.Kill();
    }
}

TEST_F(TweenTest, KillByIdWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        value = 0.0f;
        int completed = 0, killed = 0;
        FloatTo(1.0f, 1.0f).SetId("TWEEN_SHOW_CHANGE_PEN").OnComplete([&] { ++completed; }).OnKill([&] {
            ++killed;
        });
        // A second tween under another id shows that the kill is selective; its setter discards
        // the value.
        Tween::Float(0.0f, 5.0f, 1.0f, [](float) {}).SetId("other");
        Ticks(1);
        const float before = value;
        EXPECT_TRUE(Tween::IsActive("TWEEN_SHOW_CHANGE_PEN"));
        EXPECT_EQ(Tween::Kill("TWEEN_SHOW_CHANGE_PEN", complete), 1);
        EXPECT_FALSE(Tween::IsActive("TWEEN_SHOW_CHANGE_PEN"));
        EXPECT_TRUE(Tween::IsActive("other"));
        EXPECT_EQ(completed, complete ? 1 : 0);
        EXPECT_EQ(killed, 1);
        Tween::Kill("other");
        EXPECT_FLOAT_EQ(value, complete ? 1.0f : before);
        // Further ticks prove that the killed tween no longer writes: the value stays at 1 if
        // completed, or where the kill caught it.
        Ticks(4);
        EXPECT_FLOAT_EQ(value, complete ? 1.0f : before);
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenStopsAtTheEndOfItsCycle) {
    Tween tween = FloatTo(1.0f, 1.0f).SetLoops(-1, LoopType::Restart);
    // Five ticks are 1.25 s, a quarter into the second cycle, so completing has to jump to the end
    // of that cycle.
    Ticks(5);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, MadeDuringAFrameAdvancesFromTheNext) {
    struct Starter : Component {
        float value = 0.0f;
        void Update() override {
            // The frame check makes just one tween. It is created inside the first tick yet gains
            // no time from it, so the second tick brings it to 0.25.
            if (Time::frameCount() == 1)
                Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
                    .SetEase(Ease::Linear);
        }
    };
    Starter* starter = GameObject::Create("Starter").AddComponent<Starter>();
    Ticks(1);
    EXPECT_FLOAT_EQ(starter->value, 0.0f);
    Ticks(1);
    EXPECT_FLOAT_EQ(starter->value, 0.25f);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTimeScale) {
    float scaled = 0.0f, real = 0.0f;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Ticks(4);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensSilently) {
    struct Fader : Component {
        float alpha = 1.0f;
    };
    GameObject& object = GameObject::Create("Popup");
    Fader* fader = object.AddComponent<Fader>();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    Tween scale = Tween::Scale(object.transform(), 2.0f, 1.0f).OnComplete(count).OnKill(count);
    // The lambdas hold a bare pointer, so SetTarget is what ties this tween to the component's
    // lifetime. The scale tween above gets its target from the transform.
    Tween fade =
        Tween::To([fader] { return fader->alpha; }, [fader](float a) { fader->alpha = a; }, 0.0f, 1.0f)
            .SetTarget(fader)
            .OnUpdate(count);
    Ticks(1);
    EXPECT_TRUE(Tween::IsTweening(&object.transform()));
    Destroy(object);
    Ticks(1);  // the object lives to the end of this frame
    // Updates during the object's last frame may still count, so counting restarts here; after
    // this even OnKill must stay silent.
    callbacks = 0;
    Ticks(5);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillByTargetStopsTransformTweens) {
    Transform& t = GameObject::Create("Pen").transform();
    Tween::LocalMoveX(t, 10.0f, 1.0f);
    Tween::LocalRotateZ(t, 90.0f, 1.0f);
    Ticks(1);
    EXPECT_EQ(Tween::Kill(t, true), 2);
    EXPECT_FLOAT_EQ(t.localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(t.localEulerZ(), 90.0f);
}

TEST_F(TweenTest, ShakeAndPunchReturnToTheStart) {
    Transform& t = GameObject::Create("Button").transform();
    Transform& u = GameObject::Create("Car").transform();
    Tween::ShakeScale(t, 1.0f, 0.2f, 4, 90.0f, true);
    Tween::PunchScale(u, glm::vec3(0.3f), 1.0f, 1, 2.0f);
    float shakeMax = 0.0f, punchMax = 0.0f;
    // 21 steps of 0.05 s make 1.05 s, just past the duration, so the loop sees both the peak and
    // the return to the start.
    for (int i = 0; i < 21; ++i) {
        engine.Tick(0.05);
        shakeMax = std::max(shakeMax, glm::length(t.localScale() - glm::vec3(1.0f)));
        punchMax = std::max(punchMax, u.localScale().x - 1.0f);
    }
    EXPECT_GT(shakeMax, 0.05f);
    EXPECT_LE(shakeMax, 0.2f * 1.5f);
    EXPECT_NEAR(punchMax, 0.3f, 0.02f);
    // The comparison is exact, so the last step has to restore the start scale itself and not
    // merely come close.
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(u.localScale(), glm::vec3(1.0f));
}

TEST_F(TweenTest, CallbackMayKillItsOwnTween) {
    int updates = 0;
    Tween tween;
    // The handle is declared first because the lambda captures the variable by reference; it is
    // filled before the first tick runs the callback.
    tween = FloatTo(1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        // Completing from inside the update callback must not call that callback again, or the
        // count would pass one.
        tween.Kill(true);
    });
    Ticks(3);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnce) {
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    Ticks(1);
    EXPECT_EQ(calls, 0);
    Ticks(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, EmptyHandleIsInert) {
    Tween tween;
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);
    tween.SetDelay(1.0f).SetId("x");
    EXPECT_FALSE(Tween::IsActive("x"));
}

}  // namespace
}  // namespace tt::test
