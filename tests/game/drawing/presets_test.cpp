/*
 * Checks the end-of-level animations in two stages. Members are read from JSON over the defaults
 * of a preset kind, and timelines of keys are built from them as plain data, so times and values
 * can be compared without an engine. The later tests attach the same presets to objects and let
 * the engine's tweens play them, looking at positions at chosen moments. Those cover what the data
 * cannot show: repetition, stopping, and playing again while already playing.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/tween/tween_manager.h"
#include "game/drawing/animation_preset.h"
#include "game/drawing/end_level_presets.h"

namespace game::EndLevelAnimation {
namespace {

// Gives the first key that matches part, channel and start time, or null. Times are calculated
// floats and are compared with a small tolerance. The pointer goes into the timeline's own list,
// so it is valid only while that timeline lives and its keys are unchanged.
const Key* Find(const Timeline& timeline, Part part, Channel channel, float at) {
    for (const Key& key : timeline.keys)
        if (key.part == part && key.channel == channel && std::abs(key.at - at) < 1e-5f) return &key;
    return nullptr;
}

TEST(PresetTimelines, TanksFiresWithinTheFollowThroughThenRecovers) {
    PresetMembers m =
        ReadPresetMembers(PresetKind::Tanks, 1.0f, {{"fireFollowThrough", 0.2}, {"flashingDuraion", 0.3}});
    // The start state puts the target at x = 5 and the cannonball at x = 2; key values are
    // absolute positions worked out from these.
    const auto timelines = BuildPlayTimelines(PresetKind::Tanks, m, {{5, 0, 0}, 2.0f});
    ASSERT_EQ(timelines.size(), 1u);
    const Timeline& shot = timelines[0];
    // -1 repeats the shot without end, and the delay of 0.24 s is the default, as no delay is
    // given.
    EXPECT_EQ(shot.loops, -1);
    EXPECT_FLOAT_EQ(shot.delay, 0.24f);
    EXPECT_FLOAT_EQ(shot.CycleDuration(), 1.0f);

    const Key* ball = Find(shot, Part::Cannonball, Channel::LocalX, 0.0f);
    ASSERT_TRUE(ball);
    EXPECT_FLOAT_EQ(ball->duration, 0.2f);
    EXPECT_FLOAT_EQ(ball->value.x, 5.0f);  // start 2 + fireDistannce 3
    const Key* knock = Find(shot, Part::Target, Channel::LocalX, 0.0f);
    ASSERT_TRUE(knock);
    EXPECT_FLOAT_EQ(knock->value.x, 5.0f - 0.7f);
    const Key* recover = Find(shot, Part::Target, Channel::LocalX, 0.2f);
    ASSERT_TRUE(recover);
    // Recovery takes what the follow-through leaves of the cycle: 1 - 0.2 = 0.8 s, back to the
    // starting x.
    EXPECT_FLOAT_EQ(recover->duration, 0.8f);
    EXPECT_FLOAT_EQ(recover->value.x, 5.0f);
    EXPECT_TRUE(Find(shot, Part::Flash, Channel::Color, 0.15f));
    EXPECT_TRUE(Find(shot, Part::Cannonball, Channel::Show, 0.0f));
    // The ball is hidden at the very end of the cycle, so each repetition starts by showing it
    // again.
    EXPECT_TRUE(Find(shot, Part::Cannonball, Channel::Hide, 1.0f));
}

TEST(PresetTimelines, BobsAndRocksRunHalfFullHalf) {
    PresetMembers m = ReadPresetMembers(PresetKind::WavyBoat, 2.0f, {{"offsetUp", 0.5}, {"rockAngle", 10}});
    const auto timelines = BuildPlayTimelines(PresetKind::WavyBoat, m, {{0, 3, 0}, 0});
    ASSERT_EQ(timelines.size(), 2u);
    const Timeline& bob = timelines[0];
    ASSERT_EQ(bob.keys.size(), 3u);
    // Rows are start, duration and value. With a duration of 2 the keys last 1, 2 and 1 s: up by
    // 0.5 from 3, down to 0.02 below the start, then back to 3. One full cycle is thus twice the
    // given duration.
    const float expected[3][3] = {{0.0f, 1.0f, 3.5f}, {1.0f, 2.0f, 2.98f}, {3.0f, 1.0f, 3.0f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(bob.keys[i].at, expected[i][0]);
        EXPECT_FLOAT_EQ(bob.keys[i].duration, expected[i][1]);
        EXPECT_FLOAT_EQ(bob.keys[i].value.x, expected[i][2]);
        EXPECT_EQ(bob.keys[i].ease, tt::Ease::Linear);
    }
    EXPECT_EQ(timelines[1].keys[1].value.x, -10.0f);
    EXPECT_EQ(timelines[1].keys[0].part, Part::Self);

    PresetMembers up = ReadPresetMembers(PresetKind::UpAndDown, 1.0f, {{"delay", 0.5}});
    EXPECT_FLOAT_EQ(BuildPlayTimelines(PresetKind::UpAndDown, up, {})[0].delay, 0.5f);
}

TEST(PresetTimelines, RaceTrackGoesOutAndBackOnce) {
    PresetMembers m =
        ReadPresetMembers(PresetKind::RaceTrack, 2.0f, {{"offset", {10, 0, 0}}, {"percentage", 0.25}});
    // Copies the timeline, because the returned vector is gone at the end of the statement and the
    // keys are searched afterwards.
    const Timeline race = BuildPlayTimelines(PresetKind::RaceTrack, m, {{1, 1, 0}, 0})[0];
    EXPECT_EQ(race.loops, 1);
    const Key* out = Find(race, Part::Target, Channel::LocalPosition, 0.0f);
    // The percentage splits the duration: 0.25 * 2 = 0.5 s out, and the remaining 1.5 s back.
    const Key* back = Find(race, Part::Target, Channel::LocalPosition, 0.5f);
    ASSERT_TRUE(out && back);
    EXPECT_EQ(glm::vec3(out->value), glm::vec3(11, 1, 0));
    EXPECT_FLOAT_EQ(back->duration, 1.5f);
    EXPECT_FLOAT_EQ(Find(race, Part::Target, Channel::Scale, 0.0f)->value.x, 1.1f);
}

TEST(PresetTimelines, MembersKeepPresetDefaultsAndRejectBadValues) {
    // The same member has a different default per kind, so reading has to start from the kind's
    // defaults and not from one common set.
    EXPECT_FLOAT_EQ(ReadPresetMembers(PresetKind::ReplaceAnimationElement, 1, {}).targetScale, 0.5f);
    EXPECT_FLOAT_EQ(ReadPresetMembers(PresetKind::RaceTrack, 1, {}).targetScale, 1.1f);
    EXPECT_EQ(ReadPresetMembers(PresetKind::BouncyCar, 1, {{"loopType", "Yoyo"}}).loopType,
              tt::LoopType::Yoyo);
    // A value that cannot be read as a colour throws instead of falling back to the default.
    EXPECT_THROW(ReadPresetMembers(PresetKind::Tanks, 1, {{"flashingColor", "glow"}}), std::exception);
    EXPECT_FALSE(PresetKindFromName("Spin"));
}

// The presets played by the engine's tweens.
class PresetPlay : public ::testing::Test {
protected:
    void Tick(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) engine.Tick(0.01);
    }
    // Builds a preset whose target is its own container, so moving the target moves whatever is
    // placed in the container. Parts such as the cannonball are left for the test to add before it
    // calls Play.
    AnimationPreset& Make(PresetKind kind, float duration, const nlohmann::json& members) {
        tt::GameObject& object = tt::GameObject::Create("Preset");
        auto* preset = object.AddComponent<AnimationPreset>();
        preset->kind = kind;
        preset->members = ReadPresetMembers(kind, duration, members);
        tt::GameObject& container = tt::GameObject::Create("Container", &object.transform());
        preset->container = &container.transform();
        preset->target = &container.transform();
        return *preset;
    }
    tt::Engine engine;
};

TEST_F(PresetPlay, TanksKnocksBackAndFiresThenRecoversAndRepeats) {
    // The delay is set to 0 because this kind's default would shift all the times checked below.
    AnimationPreset& tanks = Make(PresetKind::Tanks, 1.0f, {{"delay", 0.0}, {"knockBackDistance", 1.0}});
    tt::GameObject& ball = tt::GameObject::Create("Ball", tanks.container.Get());
    tanks.cannonball = &ball.transform();
    tanks.Play();
    Tick(0.21f);
    EXPECT_TRUE(ball.activeSelf());
    EXPECT_NEAR(ball.transform().localPosition().x, 3.0f, 0.05f);
    EXPECT_NEAR(tanks.target->localPosition().x, -1.0f, 0.05f);
    Tick(0.77f);  // just before the cycle of 1 s ends
    EXPECT_NEAR(tanks.target->localPosition().x, 0.0f, 0.05f);
    // Now 1.1 s after the start, so a second knock-back must be under way.
    Tick(0.12f);  // the next shot has started
    EXPECT_LT(tanks.target->localPosition().x, -0.1f);
    tanks.Stop();
    // Stopping in mid-shot has to hide the ball too, as the key that would hide it is not reached.
    EXPECT_FALSE(ball.activeSelf());
    EXPECT_FALSE(tanks.IsPlaying());
}

TEST_F(PresetPlay, UpAndDownStaysStillForItsDelay) {
    AnimationPreset& bob = Make(PresetKind::UpAndDown, 1.0f, {{"delay", 0.5}, {"offsetUp", 2.0}});
    bob.Play();
    Tick(0.45f);
    EXPECT_FLOAT_EQ(bob.target->localPosition().y, 0.0f);
    // Reaches 0.75 s, a quarter of a second after the delay has ended.
    Tick(0.3f);
    EXPECT_GT(bob.target->localPosition().y, 0.5f);
}

TEST_F(PresetPlay, ReplaceAnimationElementKeepsTheDrawingInPlaceThenShrinksIntoTheTarget) {
    AnimationPreset& replace = Make(PresetKind::ReplaceAnimationElement, 1.0f, {});
    tt::GameObject& drawing = tt::GameObject::Create("Drawing");
    drawing.transform().SetPosition({4, 6, 0});
    tt::GameObject& element = tt::GameObject::Create("Element");
    element.transform().SetPosition({20, 0, 0});
    replace.targetElement = &element.transform();
    replace.Setup({&drawing.transform()});
    replace.Play();
    // Play must not make the drawing jump: its world position is the same as before Setup.
    EXPECT_EQ(drawing.transform().position(), glm::vec3(4, 6, 0));
    Tick(1.05f);
    // No scale is given, so the container shrinks to this kind's default of 0.5 while it moves
    // onto the element.
    EXPECT_NEAR(replace.container->lossyScale().x, 0.5f, 1e-3f);
    const glm::vec3 origin = replace.container->position();
    EXPECT_NEAR(origin.x, 20.0f, 1e-3f);
    EXPECT_NEAR(origin.y, 0.0f, 1e-3f);
}

TEST_F(PresetPlay, PlayingAgainWhilePlayingStacksNoSecondTimeline) {
    for (const PresetKind kind : {PresetKind::UpAndDown, PresetKind::WavyBoat}) {
        SCOPED_TRACE(static_cast<int>(kind));
        AnimationPreset& preset = Make(kind, 1.0f, {{"delay", 0.0}, {"offsetUp", 2.0}, {"rockAngle", 12.0}});
        preset.Setup({});
        // Counts are taken relative to this one, so tweens that were already active do not matter.
        const std::size_t before = engine.tweens().activeCount();
        preset.Play();
        Tick(0.01f);
        // A tick has passed before each count, so the first and second Play are measured at the
        // same stage.
        const std::size_t once = engine.tweens().activeCount() - before;
        Tick(0.3f);  // on the way up
        // The target is above its rest position at this point. If Play took that height as the new
        // start, the movement would come to rest too high.
        preset.Play();
        Tick(0.01f);
        EXPECT_EQ(engine.tweens().activeCount() - before, once);
        Tick(1.68f);  // the end of the first cycle (2 s)
        EXPECT_NEAR(preset.target->localPosition().y, 0.0f, 0.05f) << "rests where it first started";
        preset.Stop();
        Tick(0.01f);
        // Removes the preset before the next kind is tried, and the ticks around it let the stop
        // and the removal take effect.
        tt::Destroy(preset.gameObject());
        Tick(0.01f);
    }
}

}  // namespace
}  // namespace game::EndLevelAnimation
