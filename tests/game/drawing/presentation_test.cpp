/*
 * Checks the effects around a drawing: praise words, line marks, camera fits, the result card's
 * numbers and particles. Most tests build a small object by hand, start an effect and advance the
 * engine in ticks of 10 ms to look at it before, during or after its movement. Instant calls are
 * checked without a tick, since they have to take effect before they return.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "game/drawing/camera_motion.h"
#include "game/drawing/capture_image_ui_controller.h"
#include "game/drawing/cool_effect.h"
#include "game/drawing/line_mark.h"
#include "game/drawing/particle_system.h"

namespace game {
namespace {

class Presentation : public ::testing::Test {
protected:
    void Tick(float seconds) {
        // Rounds to the nearest whole tick, so a float product slightly below a whole number does
        // not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) engine.Tick(0.01);
    }
    tt::Engine engine;
};

TEST_F(Presentation, PraiseWordsCycleInOrder) {
    tt::GameObject& object = tt::GameObject::Create("Cool");
    auto* cool = object.AddComponent<CoolEffect>();
    tt::GameObject& word = tt::GameObject::Create("Word", &object.transform());
    cool->wordRenderer = word.AddComponent<tt::SpriteRenderer>();
    // The sprites have no texture but are separate objects, so comparing pointers tells which word
    // is shown.
    for (int i = 0; i < 3; ++i) cool->coolWorldSprites.push_back(tt::Sprite::Create(nullptr));
    // The fourth round has to wrap back to the first of the three words.
    for (int expected : {0, 1, 2, 0}) {
        cool->Play({1, 2, 0}, false);
        EXPECT_EQ(cool->wordRenderer->sprite(), cool->coolWorldSprites[static_cast<size_t>(expected)]);
        // The tilt is checked against a range, as no exact angle is promised for a word.
        const float tilt = object.transform().localEulerZ();
        EXPECT_GE(tilt, -30.0f);
        EXPECT_LE(tilt, 50.0f);
    }
    EXPECT_EQ(object.transform().localPosition(), glm::vec3(1, 2, 0));
}

TEST_F(Presentation, LineMarkHidesInstantlyButStaysActiveAndShowsFromNothing) {
    tt::GameObject& object = tt::GameObject::Create("Mark");
    auto* mark = object.AddComponent<LineMark>();
    mark->spriteRendererIn = object.AddComponent<tt::SpriteRenderer>();
    mark->showScaleDuration = mark->fadeInDuration = 0.5f;
    mark->Hide(true);
    // An instant hide makes the mark invisible through scale and alpha alone; the animated hide
    // further down ends by switching the object off.
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(object.transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(mark->spriteRendererIn->color.a, 0.0f);

    mark->Show(0.2f);
    // Still inside the delay of 0.2 s, so neither growth nor fade may have begun.
    Tick(0.15f);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(0.0f));  // still waiting
    // Now 0.75 s in, just past the delay plus the 0.5 s of scaling and fading.
    Tick(0.6f);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(mark->spriteRendererIn->color.a, 1.0f, 1e-3f);

    mark->Hide(false);
    Tick(1.05f);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(Presentation, CameraFitsAnimateOrJump) {
    tt::Screen::SetSize(1080, 1920);
    tt::GameObject& rig = tt::GameObject::Create("Rig");
    rig.transform().SetLocalPosition({0, 0, -10});
    auto* motion = rig.AddComponent<CameraMotion>();
    motion->camera = rig.AddComponent<tt::Camera>();
    motion->camera->SetAspect(0.5f);
    motion->camera->orthographicSize = 10.0f;
    // The first two corners leave the drawing the middle half of the screen in both directions;
    // the last two give the result card the whole screen.
    motion->regions = {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {1, 1}};
    motion->limits = {1.0f, 100.0f, 50.0f, 50.0f};

    motion->Fit({4, 2}, {10, 10}, true, 0.0f, false);
    EXPECT_FALSE(tt::Tween::IsTweening(motion->camera.Get()));
    // The width decides here: 10 units in half the screen need a view 20 wide, which at aspect 0.5
    // is 40 high, and the orthographic size is half of that. The height alone would need just 10.
    EXPECT_FLOAT_EQ(motion->camera->orthographicSize, 20.0f);
    // The fit moves x and y but keeps the rig's depth of -10.
    EXPECT_EQ(rig.transform().localPosition(), glm::vec3(4, 2, -10));

    // Width and height now ask for the same size: 5 / 0.5 = 10 wide is 20 high, and 10 / 0.5 is 20
    // high too, so the size is 10.
    motion->Fit({0, 0}, {5, 10}, true, 0.5f, false);
    EXPECT_TRUE(tt::Tween::IsTweening(motion->camera.Get()));
    Tick(0.6f);
    EXPECT_NEAR(motion->camera->orthographicSize, 10.0f, 1e-3f);
    EXPECT_NEAR(rig.transform().localPosition().x, 0.0f, 1e-3f);

    motion->Fit({0, 0}, {8, 16}, false, 0.5f, false);  // result card on a tall screen
    Tick(0.6f);
    EXPECT_NEAR(rig.transform().position().x, 58.0f, 1e-3f);

    // This overload takes the orthographic size directly and calculates nothing from a drawing's
    // extent.
    motion->Fit(glm::vec2{3, 4}, 92);
    Tick(0.6f);
    EXPECT_NEAR(motion->camera->orthographicSize, 92.0f, 1e-3f);
    EXPECT_NEAR(rig.transform().localPosition().y, 4.0f, 1e-3f);
}

// A level built while the result card's fit is still moving: the instant fit of the new level must
// hold, not be carried off by the old tweens.
TEST_F(Presentation, InstantCameraFitStopsTheRunningCameraTweens) {
    tt::Screen::SetSize(1080, 1920);
    tt::GameObject& rig = tt::GameObject::Create("Rig");
    rig.transform().SetLocalPosition({0, 0, -10});
    auto* motion = rig.AddComponent<CameraMotion>();
    motion->camera = rig.AddComponent<tt::Camera>();
    motion->camera->SetAspect(0.5f);
    motion->camera->orthographicSize = 10.0f;
    motion->regions = {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {1, 1}};
    motion->limits = {1.0f, 100.0f, 50.0f, 50.0f};
    motion->doRotateOnComplete = true;

    // Both kinds of moving fit are interrupted, on the same rig, because either could leave tweens
    // behind.
    for (const bool gallery : {false, true}) {
        SCOPED_TRACE(gallery ? "after a gallery fit" : "after a result card fit");
        if (gallery)
            motion->Fit(glm::vec2{30, 40}, 92);
        else
            motion->Fit({0, 0}, {8, 16}, false, 0.5f, false);
        // Stops in the middle of the move, while its tweens are still running.
        Tick(0.2f);
        motion->Fit({4, 2}, {10, 10}, true, 0.0f, false);
        // Time enough for a leftover tween to reach its own goal and spoil the values checked
        // next.
        Tick(0.6f);
        EXPECT_FLOAT_EQ(motion->camera->orthographicSize, 20.0f);
        EXPECT_NEAR(rig.transform().localPosition().x, 4.0f, 1e-4f);
        EXPECT_NEAR(rig.transform().localPosition().y, 2.0f, 1e-4f);
        // The rotation has to be put back as well, since a completed drawing may turn the camera.
        EXPECT_NEAR(rig.transform().localEulerZ(), 0.0f, 1e-3f) << "upright";
    }
}

TEST(ResultCard, AccuracyIsRoundedUpWithAPercentSignAndABlank) {
    struct Case {
        int right, areas;
        const char* text;
    };
    // 1 of 3 is 33.3 and becomes 34, so any fraction rounds up. 57 of 100 must stay 57 despite
    // float error, and 0 of 0 must give 0 without a division by zero.
    for (const Case& c : {Case{2, 3, "67% "}, Case{3, 3, "100% "}, Case{1, 3, "34% "}, Case{0, 4, "0% "},
                          Case{57, 100, "57% "}, Case{0, 0, "0% "}}) {
        EXPECT_EQ(AccuracyText(ColorAccuracy(c.right, c.areas)), c.text) << c.right << "/" << c.areas;
    }
    EXPECT_FLOAT_EQ(CaptureImageUIController::CardScale({1536, 2048}), 0.8f);
    EXPECT_FLOAT_EQ(CaptureImageUIController::CardScale({1080, 2340}), 0.9f);
}

TEST_F(Presentation, ParticlesBurstFlyAndFade) {
    tt::GameObject& root = tt::GameObject::Create("Fx");
    ParticleSettings settings = ParticleSettings::Fireworks();
    // Equal lower and upper limits remove the spread, so all fireworks particles die at the same
    // known time.
    settings.lifetime = {0.5f, 0.5f};
    ParticleSystem& fireworks = CreateParticleSystem(root.transform(), settings, nullptr, 10);
    ParticleSystem& tail = CreateParticleSystem(root.transform(), ParticleSettings::WordTail(), nullptr, 10);
    auto* group = root.AddComponent<ParticleSystemGroup>();
    group->systems = {&fireworks, &tail};
    group->Play();
    // The burst is there right after Play, before any tick.
    EXPECT_EQ(fireworks.ParticleCount(), 40u);
    Tick(0.3f);
    EXPECT_GT(tail.ParticleCount(), 6u);  // the stream keeps emitting
    // At 0.6 s the lifetime of 0.5 s is over, and a burst has no further particles to send out.
    Tick(0.3f);
    EXPECT_EQ(fireworks.ParticleCount(), 0u);
    EXPECT_FALSE(fireworks.IsAlive());
    group->Stop();
    // Stop also removes the particles still in flight; it does not let them fade out.
    EXPECT_EQ(tail.ParticleCount(), 0u);
}

}  // namespace
}  // namespace game
