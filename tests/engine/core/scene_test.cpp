/*
 * Checks how scenes are built by registered factories, replaced, reloaded and loaded from a
 * routine. A load that a test asks for takes place in a later tick, so the tests tick before they
 * look at the result. Awake of the new objects runs after the factory has filled in their fields.
 * Objects marked to survive move to a scene of their own, and a second copy that a new scene
 * brings along has to remove itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "probe.h"

namespace tt::test {
namespace {

using ::testing::ElementsAre;

// A scene-object singleton as the game writes them: the first copy survives loads, later copies
// brought by a reloaded scene remove themselves while waking up.
struct Keeper : Component {
    // Shared by the whole test program, so the fixture resets it before each test.
    static inline Keeper* instance = nullptr;
    // Set by the factory after AddComponent. Awake may use it because it runs once the factory is
    // done.
    Journal* journal = nullptr;
    void Awake() override {
        if (instance && instance != this) {
            journal->push_back("duplicate destroyed");
            // Removes the object at once, not at the end of the frame. The return must follow
            // directly, or the copy would go on to make itself the instance.
            DestroyImmediate(gameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        // Without this test, a duplicate on its way out would clear the pointer to the survivor.
        if (instance == this) instance = nullptr;
    }
};

// Reads in Awake a field that the scene factory sets after AddComponent.
struct Configured : Component {
    int value = 0;
    // Starts at -1 to tell the cases apart: -1 means Awake did not run, 0 that it ran before the
    // factory set the value.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

struct SceneTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still reports OnDisable/OnDestroy
    Engine engine;

    SceneTest() {
        Keeper::instance = nullptr;
        engine.scenes().Register(0, "Boot", [this](Scene& scene) {
            GameObject& keeper = scene.CreateObject("Keeper");
            keeper.AddComponent<Keeper>()->journal = &journal;
            keeper.AddComponent<Probe>(journal);
            scene.CreateObject("BootOnly").AddComponent<Probe>(journal);
        });
        engine.scenes().Register(1, "Game", [this](Scene& scene) {
            GameObject& keeper = scene.CreateObject("Keeper");
            // This copy gets no Probe, unlike the one in Boot, so Keeper entries in the journal
            // can come from the survivor alone.
            keeper.AddComponent<Keeper>()->journal = &journal;
            scene.CreateObject("Board").AddComponent<Configured>()->value = 7;
        });
    }
    void Tick() { engine.Tick(0.02); }
};

TEST_F(SceneTest, FactoryFieldsAreSetBeforeAwake) {
    engine.scenes().LoadScene(1);
    Tick();
    GameObject* board = GameObject::Find("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetComponent<Configured>()->seenInAwake, 7);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Game");
    EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 1);
}

TEST_F(SceneTest, ReloadBuildsTheActiveSceneAfresh) {
    engine.scenes().LoadScene(1);
    Tick();
    Handle<GameObject> before(GameObject::Find("Board"));
    // Changes the old object, so finding 7 after the reload proves that the factory built a new
    // one.
    before->GetComponent<Configured>()->value = 99;
    engine.scenes().ReloadActiveScene();
    Tick();
    EXPECT_FALSE(before) << "the old scene's objects are gone";
    GameObject* board = GameObject::Find("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetComponent<Configured>()->value, 7);
    EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 1);
}

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsSurvivors) {
    engine.scenes().LoadScene(0);
    Tick();
    Handle<Keeper> keeper(Keeper::instance);
    ASSERT_TRUE(keeper);
    // Drops what loading and running Boot wrote, leaving the journal to the switch of scenes.
    journal.clear();

    auto load = engine.scenes().LoadSceneAsync(1);
    ASSERT_NE(load, nullptr);
    // Asking for the load changes nothing yet; the scene is switched in the next tick.
    EXPECT_FALSE(load->isDone());
    Tick();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);

    // The boot-only object went; the keeper survived untouched and the game scene's copy removed itself.
    EXPECT_THAT(journal, ElementsAre("BootOnly.OnDisable", "BootOnly.OnDestroy", "duplicate destroyed",
                                     "Keeper.Update", "Keeper.LateUpdate"));
    EXPECT_TRUE(keeper);
    EXPECT_EQ(Keeper::instance, keeper.Get());
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
    // DontDestroyOnLoad has moved the object out of the scene that built it, which is how it
    // outlasts the load.
    EXPECT_EQ(&keeper->gameObject().scene(), &engine.scenes().survivingScene());
}

TEST_F(SceneTest, ActivationWaitsUntilAllowed) {
    auto load = engine.scenes().LoadSceneAsync(1);
    load->allowSceneActivation = false;
    for (int i = 0; i < 3; ++i) Tick();
    // While activation is held back, progress stops at 0.9 and the new scene's objects do not
    // exist, however many frames pass.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(GameObject::Find("Board"), nullptr);

    load->allowSceneActivation = true;
    Tick();
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(GameObject::Find("Board"), nullptr);
}

TEST_F(SceneTest, UnknownBuildIndexIsLogged) {
    LogCapture log;
    EXPECT_EQ(engine.scenes().LoadSceneAsync(7), nullptr);
    EXPECT_TRUE(log.Contains("Scene with build index 7 is not registered"));
}

struct Loader : Component {
    std::shared_ptr<AsyncOperation> load;
    // Stays at -1 if the routine never gets past its wait.
    int64_t doneFrame = -1;
    Routine Run() {
        load = Engine::Current().scenes().LoadSceneAsync(1);
        co_await WaitFor(load);
        doneFrame = Time::frameCount();
    }
};

TEST_F(SceneTest, RoutineWaitsForTheLoad) {
    GameObject& host = GameObject::Create("Host");
    // Otherwise the host would go with the old scene, and its routine would be stopped before it
    // could note the frame.
    DontDestroyOnLoad(host);
    Loader* loader = host.AddComponent<Loader>();
    loader->StartRoutine(loader->Run());
    Tick();  // load activates at the frame start, the routine notices in the same frame
    EXPECT_EQ(loader->doneFrame, 1);
}

}  // namespace
}  // namespace tt::test
