/*
 * Checks two kinds of shared instance: a plain object created on first use, and a component that
 * lives in a scene. Asking for the component returns the existing one or creates an object for it,
 * and a second copy removes itself while waking. Each component test builds its own engine,
 * declared first so that it outlives the pointers into it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "game/core/singleton.h"
#include "game/core/singleton_behaviour.h"

namespace game_test {

struct Counter : game::Singleton<Counter> {
    int value = 0;
};

struct AudioHub : game::SingletonBehaviour<AudioHub> {
    int awakeCount = 0;
    void Awake() override {
        // A duplicate gets false here and must stop, so awakeCount counts accepted wakes and
        // nothing else.
        if (!AwakeSingleton()) return;
        ++awakeCount;
    }
};

TEST(Singleton, InstanceIsCreatedOnceAndShared) {
    game_test::Counter::Instance().value = 5;
    EXPECT_EQ(game_test::Counter::Instance().value, 5);
    EXPECT_EQ(&game_test::Counter::Instance(), &game_test::Counter::Instance());
}

TEST(SingletonBehaviour, InstanceCreatesAnObjectNamedAfterTheType) {
    tt::Engine engine;
    // Asking whether an instance exists does not create one, unlike Instance().
    EXPECT_FALSE(AudioHub::IsInstanceExisting());
    AudioHub* hub = AudioHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject().name(), "AudioHub");
    EXPECT_EQ(AudioHub::Instance(), hub);
    EXPECT_TRUE(AudioHub::IsInstanceExisting());
    EXPECT_EQ(hub->awakeCount, 1);
}

TEST(SingletonBehaviour, InstanceFindsTheOneInTheSceneAndItSurvivesLoads) {
    tt::Engine engine;
    engine.scenes().Register(1, "Game", [](tt::Scene&) {});
    AudioHub* placed = engine.scenes().activeScene().CreateObject("Hub In Scene").AddComponent<AudioHub>();
    EXPECT_EQ(AudioHub::Instance(), placed);
    engine.scenes().LoadScene(1);
    engine.Tick(0.016);
    engine.Tick(0.016);
    EXPECT_EQ(AudioHub::Instance(), placed);
    // Waking moved the object out of the active scene, which is why replacing that scene leaves it
    // alone.
    EXPECT_EQ(&placed->gameObject().scene(), &engine.scenes().survivingScene());
}

TEST(SingletonBehaviour, ASecondCopyDestroysItselfAndTheFirstStays) {
    tt::Engine engine;
    tt::LogCapture log;
    AudioHub* first = engine.scenes().activeScene().CreateObject("Hub").AddComponent<AudioHub>();
    tt::GameObject& copy = engine.scenes().activeScene().CreateObject("Hub Copy");
    // The handle is taken before the component is added, because adding it destroys the object.
    // The handle then turns empty, where the plain reference would dangle.
    tt::Handle<tt::GameObject> copyHandle(copy);
    copy.AddComponent<AudioHub>();
    EXPECT_FALSE(copyHandle);  // removed at once
    EXPECT_TRUE(log.Contains("Duplicate Singleton: Destroy Hub Copy"));
    EXPECT_EQ(AudioHub::Instance(), first);
    EXPECT_EQ(first->awakeCount, 1);
}

TEST(SingletonBehaviour, ADestroyedInstanceIsReplacedOnNextAsk) {
    tt::Engine engine;
    AudioHub* first = AudioHub::Instance();
    tt::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(AudioHub::IsInstanceExisting());
    AudioHub* second = AudioHub::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(AudioHub::IsInstanceExisting());
}

}  // namespace game_test
