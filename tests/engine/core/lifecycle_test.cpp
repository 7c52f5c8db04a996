/*
 * Drives a real Engine frame by frame and compares the callbacks that Probe components write into
 * a shared Journal with the exact order expected. Most tests build objects with Make, advance with
 * Tick and then call Take, which empties the journal, so an expectation covers only what happened
 * since the previous Take. Order inside a test therefore matters: a Take left out would carry
 * Awake and OnEnable entries into the next comparison. Tests of the clock and of component lookups
 * use return values instead of the journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "probe.h"

namespace tt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still reports OnDisable/OnDestroy
    Engine engine;

    // AddComponent runs Awake and OnEnable before it returns when the object is active, so both
    // are already in the journal when the caller gets the Probe. A null parent makes a root
    // object.
    Probe& Make(const std::string& name, Transform* parent = nullptr) {
        return *GameObject::Create(name, parent).AddComponent<Probe>(journal);
    }
    // The journal object itself stays in place and only its content is moved out, so probes made
    // earlier go on writing into it.
    Journal Take() { return std::exchange(journal, {}); }
    void Tick() { engine.Tick(1.0 / 60.0); }
};

// A phase finishes for all objects before the next begins: B.Start comes before A.Update. Start
// runs once, so the second frame has none.
TEST_F(LifecycleTest, CallbacksRunInFrameOrder) {
    Make("A");
    Make("B");
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    Tick();
    EXPECT_THAT(Take(),
                ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
    Tick();
    EXPECT_THAT(Take(), ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, FramePhasesRunInTheirOrderAfterStartAndBeforeUpdate) {
    Make("A");
    // Set in the reverse of their order: the phase order holds, not the order of setting.
    engine.SetFramePhase(FramePhase::UiInput, [this] { journal.push_back("UiInput"); });
    engine.SetFramePhase(FramePhase::AssetLoads, [this] { journal.push_back("AssetLoads"); });
    Take();
    Tick();
    EXPECT_THAT(Take(), ElementsAre("A.Start", "AssetLoads", "UiInput", "A.Update", "A.LateUpdate"));
    // A null callback removes that phase only; AssetLoads keeps running.
    engine.SetFramePhase(FramePhase::UiInput, nullptr);
    Tick();
    EXPECT_THAT(Take(), ElementsAre("AssetLoads", "A.Update", "A.LateUpdate"));
}

// C is created inside A's Update. It awakes at once, but has no Start, Update or LateUpdate until
// frame 2.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    Probe& a = Make("A");
    a.onUpdate = [&] {
        if (Time::frameCount() == 1) Make("C");
    };
    Take();
    Tick();
    EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Update", "C.Awake", "C.OnEnable", "A.LateUpdate"));
    Tick();
    EXPECT_THAT(Take(), ElementsAre("C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    Probe& a = Make("A");
    Probe& b = Make("B");
    Make("BChild", &b.transform());
    Tick();
    Take();

    // The handle is needed because the reference b dangles once the object goes at the end of the
    // frame, while the handle then tests false.
    Handle<Probe> handleB(b);
    bool aliveAfterDestroyCall = false;
    a.onUpdate = [&] {
        Destroy(handleB->gameObject());
        aliveAfterDestroyCall = handleB.IsAlive();
        a.onUpdate = nullptr;
    };
    Tick();
    EXPECT_TRUE(aliveAfterDestroyCall);
    EXPECT_FALSE(handleB);
    // B was marked in A's Update, so it skips the rest of the frame; its child runs on until both go
    // at the end of the frame.
    EXPECT_THAT(Take(), ElementsAre("A.Update", "BChild.Update", "A.LateUpdate", "BChild.LateUpdate",
                                    "B.OnDisable", "BChild.OnDisable", "B.OnDestroy", "BChild.OnDestroy"));
    EXPECT_EQ(GameObject::Find("BChild"), nullptr);
    Tick();
    EXPECT_THAT(Take(), ElementsAre("A.Update", "A.LateUpdate"));
}

// The objects that go are settled at the end of the frame, not when Destroy is called. A child
// that has left the doomed parent by then is not taken along.
TEST_F(LifecycleTest, ChildMovedAwayBeforeTheEndOfFrameSurvives) {
    Probe& doomed = Make("Doomed");
    Probe& child = Make("Child", &doomed.transform());
    Tick();
    Take();
    Destroy(doomed.gameObject());
    child.transform().SetParent(nullptr);
    Tick();
    EXPECT_THAT(Take(),
                ElementsAre("Child.Update", "Child.LateUpdate", "Doomed.OnDisable", "Doomed.OnDestroy"));
    Tick();
    EXPECT_THAT(Take(), ElementsAre("Child.Update", "Child.LateUpdate"));
}

// Destroy on a component marks just that component: it gets no further Update, its handle holds
// until the frame ends, and the object stays findable without it.
TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    Probe& a = Make("A");
    Tick();
    Take();
    Handle<Probe> handle(a);
    Destroy(a);
    EXPECT_TRUE(handle);
    Tick();
    EXPECT_FALSE(handle);
    EXPECT_THAT(Take(), ElementsAre("A.OnDisable", "A.OnDestroy"));
    ASSERT_NE(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("A")->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, DeactivationReachesChildrenAndReactivationDoesNotRestart) {
    Probe& parent = Make("P");
    Probe& child = Make("C", &parent.transform());
    Tick();
    Take();

    // OnDisable is delivered inside SetActive, parent first, without waiting for a Tick. The
    // child's own flag stays true; only its state in the hierarchy changes.
    parent.gameObject().SetActive(false);
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_THAT(Take(), ElementsAre("P.OnDisable", "C.OnDisable"));
    Tick();
    EXPECT_THAT(Take(), IsEmpty());

    // Coming back gives OnEnable alone: Awake and Start belong to the first activation and are not
    // repeated.
    parent.gameObject().SetActive(true);
    Tick();
    EXPECT_THAT(Take(), ElementsAre("P.OnEnable", "C.OnEnable", "P.Update", "C.Update", "P.LateUpdate",
                                    "C.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    GameObject& object = GameObject::Create("A");
    // Must come before AddComponent, which would otherwise run Awake at once.
    object.SetActive(false);
    object.AddComponent<Probe>(journal);
    Tick();
    EXPECT_THAT(Take(), IsEmpty());
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable"));
    Tick();
    EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
}

// Awake and OnEnable have run before SetEnabled(false), but Start is still due. It is held back
// while the component is disabled and follows the next OnEnable.
TEST_F(LifecycleTest, DisabledComponentWaitsForEnableBeforeStart) {
    Probe& a = Make("A");
    a.SetEnabled(false);
    Tick();
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
    a.SetEnabled(true);
    Tick();
    EXPECT_THAT(Take(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyImmediateFromOwnAwakeIsSafe) {
    GameObject& object = GameObject::Create("Copy");
    object.SetActive(false);
    Probe* probe = object.AddComponent<Probe>(journal);
    Handle<GameObject> handle(object);
    // Set while the object is inactive, since on an active one Awake would be over before
    // AddComponent returned. The object then dies in its own Awake, so OnEnable and OnDisable
    // never run, yet OnDestroy does.
    probe->onAwake = [&] { DestroyImmediate(object); };
    object.SetActive(true);
    EXPECT_FALSE(handle);
    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    Tick();
    EXPECT_THAT(Take(), ElementsAre("Copy.Awake", "Copy.OnDestroy"));
}

TEST_F(LifecycleTest, PauseAndQuitReachOnlyActiveObjects) {
    Make("A");
    Make("B").gameObject().SetActive(false);
    Take();
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    engine.SendApplicationQuit();
    EXPECT_THAT(Take(), ElementsAre("A.Pause", "A.Resume", "A.Quit"));
}

// The engine catches the exception, logs it with the phase and object name, and carries on: B
// still updates, and A itself still gets its LateUpdate.
TEST_F(LifecycleTest, FailingCallbackIsLoggedAndFrameGoesOn) {
    LogCapture log;
    Make("A").onUpdate = [] { throw std::runtime_error("boom"); };
    Make("B");
    Tick();
    EXPECT_TRUE(log.Contains("Update of \"A\" failed: boom"));
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                                    "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST(EngineShutdown, DestroysEveryObject) {
    Journal journal;
    {
        // The inner scope ends the engine while the journal is still there to receive the shutdown
        // callbacks.
        Engine engine;
        GameObject::Create("A").AddComponent<Probe>(journal);
        engine.Tick(0.1);
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST(EngineClock, TicksByTheClockOrByTheFixedStep) {
    auto clock = std::make_unique<ManualClock>();
    // The engine takes ownership of the clock, so this reference is the way to move time by hand;
    // it is valid only while the engine lives.
    ManualClock& manual = *clock;
    Engine engine(std::move(clock));
    manual.Advance(0.5);
    engine.Tick();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    // With a fixed step, Tick() no longer follows the clock: the 10 seconds advanced below count
    // as 1/30 s.
    engine.SetFixedStep(1.0 / 30.0);
    manual.Advance(10.0);
    engine.Tick();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 30.0f);
    EXPECT_EQ(Time::frameCount(), 2);

    Time::SetMaximumDeltaTime(0.1f);
    // An explicit delta wins over the fixed step. The maximum caps deltaTime at 0.1, while
    // unscaledDeltaTime keeps the full second.
    engine.Tick(1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);  // a hitch does not jump game time
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
}

struct Marker : Component {};
struct OtherMarker : Component {};

// Deep is active itself but sits under the inactive Hidden, so searches skip it unless asked to
// include inactive objects. GetComponentInParent starts at the object itself and finds the marker
// there.
TEST_F(LifecycleTest, ComponentSearchesRespectActivity) {
    GameObject& root = GameObject::Create("Root");
    GameObject& hidden = GameObject::Create("Hidden", &root.transform());
    GameObject& deep = GameObject::Create("Deep", &hidden.transform());
    Marker* marker = deep.AddComponent<Marker>();
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), marker);
    EXPECT_EQ(deep.GetComponentInParent<Marker>(), marker);
    EXPECT_EQ(root.GetComponent<OtherMarker>(), nullptr);
    // An object has exactly one Transform, so a second is refused with null, while other types may
    // be added repeatedly.
    EXPECT_EQ(root.AddComponent<Transform>(), nullptr);
    root.AddComponent<OtherMarker>();
    root.AddComponent<OtherMarker>();
    EXPECT_EQ(root.GetComponents<OtherMarker>().size(), 2u);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene().Find("Deep", true), &deep);
    EXPECT_EQ(FindObjectOfType<Marker>(true), marker);
}

// GetComponent remembers its answers: adding and destroying components must change them.
struct Base : Component {};
// Lets a lookup by Base be answered by a subclass.
struct Derived : Base {};
TEST_F(LifecycleTest, ComponentLookupsFollowAddedAndDestroyedComponents) {
    GameObject& object = GameObject::Create("Object");
    // Asked before anything is added on purpose: a remembered "none" must be dropped when Derived
    // arrives. With two matches, the one added first is returned.
    EXPECT_EQ(object.GetComponent<Base>(), nullptr);
    Derived* first = object.AddComponent<Derived>();
    Base* second = object.AddComponent<Base>();
    EXPECT_EQ(object.GetComponent<Base>(), first);
    EXPECT_EQ(object.GetComponent<Derived>(), first);

    Destroy(*first);
    EXPECT_EQ(object.GetComponent<Base>(), first);  // until the end of the frame
    engine.Tick(0.016);
    EXPECT_EQ(object.GetComponent<Base>(), second);
    EXPECT_EQ(object.GetComponent<Derived>(), nullptr);
    EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());
}

}  // namespace
}  // namespace tt::test
