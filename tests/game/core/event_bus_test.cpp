/*
 * Tests the event bus from its callback list up to listeners that subscribe themselves and events
 * posted after a delay. EventController::Instance() is shared between tests in the same process,
 * so a test that subscribes must also unsubscribe, by Remove or by letting its listener die. A
 * leftover callback would upset the test that expects no subscribers, and could refer to locals
 * that are gone. The MulticastAction tests work on local lists and need no such care.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log_capture.h"
#include "game/core/base_event_dispatcher.h"
#include "game/core/event_controller.h"
#include "game/core/event_interfaces.h"

namespace {

using game::EventArgs;
using game::EventController;
using game::EventName;

// Pins a sample of the numbers, so an event inserted or removed ahead of one of them shifts it and
// fails. Appending after the last one passes.
TEST(EventList, ValuesAreFixed) {
    EXPECT_EQ(static_cast<int>(EventName::ShowColoringLevelList), 0);
    EXPECT_EQ(static_cast<int>(EventName::PlayDrawingMode), 3);
    EXPECT_EQ(static_cast<int>(EventName::UnloadLevelGallery), 7);
    EXPECT_EQ(static_cast<int>(EventName::LoadLevelColoring), 8);
    EXPECT_EQ(static_cast<int>(EventName::UpdateLevelThumnail), 16);
    EXPECT_EQ(static_cast<int>(EventName::ShowAdBreak), 18);
}

TEST(EventController, SubscribersRunInOrderBeforeNotifyReturns) {
    auto& bus = EventController::Instance();
    std::vector<std::string> calls;
    const auto first = bus.OnNotify.Add([&](EventName e, const EventArgs& p) {
        // EventArg returns null on a wrong type or index, so these dereferences rely on the string
        // and int passed to Notify below.
        calls.push_back("first " + std::to_string(static_cast<int>(e)) + " " + *game::EventArg<std::string>(p, 0));
    });
    const auto second = bus.OnNotify.Add([&](EventName e, const EventArgs& p) {
        calls.push_back("second step " + std::to_string(*game::EventArg<int>(p, 1)));
    });
    bus.Notify(EventName::LoadLevelGallery, {std::string("santa"), 2});
    // Read straight after Notify with no waiting, which holds only because callbacks run inside
    // the call.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 6 santa", "second step 2"}));
    bus.OnNotify.Remove(first);
    bus.OnNotify.Remove(second);
}

TEST(EventController, NotifyWithoutSubscribersWarnsAndDrops) {
    tt::LogCapture log;
    auto& bus = EventController::Instance();
    const auto id = bus.OnNotify.Add([](EventName, const EventArgs&) {});
    bus.OnNotify.Remove(id + 1000);  // not subscribed: nothing changes
    EXPECT_EQ(bus.OnNotify.Count(), 1u);
    bus.OnNotify.Remove(id);
    bus.Notify(EventName::Setting);
    // The whole log is compared, so the event line must come first, followed by one warning.
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"Event Setting", "EventController.OnNotify have not been subscribed!"}));
}

TEST(EventArg, ReadsOnlyMatchingTypesInRange) {
    const EventArgs p{std::string("placement"), 3};
    EXPECT_EQ(*game::EventArg<std::string>(p, 0), "placement");
    EXPECT_EQ(game::EventArg<int>(p, 0), nullptr);
    EXPECT_EQ(game::EventArg<int>(p, 2), nullptr);
}

// Each thread makes 500 add and remove pairs, then 500 adds that stay. With the first callback
// that makes 1 + 4 * 500 = 2001; a lost add would lower the count and a lost remove would raise
// it.
TEST(MulticastAction, ConcurrentAddsAndRemovesAreNeverLost) {
    game::MulticastAction<> action;
    const game::CallbackId kept = action.Add([] {});
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < PER_THREAD; ++i) action.Remove(action.Add([] {}));
            for (int i = 0; i < PER_THREAD; ++i) action.Add([] {});
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(action.Count(), 1u + THREADS * PER_THREAD);
    action.Remove(kept);
    EXPECT_EQ(action.Count(), 0u + THREADS * PER_THREAD);
}

TEST(MulticastAction, ACallbackMayRemoveItselfWhileRunning) {
    game::MulticastAction<int> action;
    std::vector<int> seen;
    // Captured by reference because the id is known only once Add has returned; it must be set
    // before the first Invoke.
    game::CallbackId self = 0;
    self = action.Add([&](int v) {
        seen.push_back(v);
        action.Remove(self);
    });
    action.Add([&](int v) { seen.push_back(v * 10); });
    action.Invoke(1);
    action.Invoke(2);
    // The first dispatch gives 1 and 10, so removing the running callback must not skip the one
    // after it. The second reaches only the remaining callback and gives 20.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
}

// A listener that one before it destroys during the same dispatch: a removed callback is never called
// (its owner is gone), while one added during the dispatch waits for the next.
TEST(MulticastAction, ADispatchSkipsCallbacksRemovedSinceItBegan) {
    game::MulticastAction<int> action;
    struct Listener {
        std::vector<int>* seen;
        int tag;
    };
    std::vector<int> seen;
    auto second = std::make_unique<Listener>(Listener{&seen, 2});
    game::CallbackId secondId = 0;
    game::CallbackId added = 0;
    action.Add([&](int v) {
        seen.push_back(v * 10 + 1);
        // During the second dispatch this id is already gone, so removing it again must do
        // nothing.
        action.Remove(secondId);
        second.reset();
        // Zero means not added yet; without this test the second dispatch would add another
        // callback.
        if (!added) added = action.Add([&](int w) { seen.push_back(w * 10 + 3); });
    });
    secondId =
        action.Add([listener = second.get()](int v) { listener->seen->push_back(v * 10 + listener->tag); });
    action.Invoke(1);
    action.Invoke(2);
    // Value 1 gives only 11: a 12 would mean the removed callback ran, a 13 that the new one ran
    // too early. Value 2 then gives 21 and 23.
    EXPECT_EQ(seen, (std::vector<int>{11, 21, 23}));
}

struct RecordingListener : game::IEventListener {
    std::vector<EventName> received;
    void OnNotify(EventName e, const EventArgs&) override { received.push_back(e); }
};

TEST(IEventListener, SubscribesOnceAndUnsubscribesWhenItDies) {
    auto& bus = EventController::Instance();
    const std::size_t before = bus.OnNotify.Count();
    {
        // The inner block ends the listener's life before the count is compared. One received
        // event after two AddListener calls shows that the second call did not subscribe again.
        RecordingListener listener;
        listener.AddListener();
        listener.AddListener();
        bus.Notify(EventName::Undo);
        EXPECT_EQ(listener.received, std::vector<EventName>{EventName::Undo});
    }
    EXPECT_EQ(bus.OnNotify.Count(), before);
}

TEST(NotifiDelayRoutine, PostsAfterTheDelayInGameTime) {
    tt::Engine engine;
    RecordingListener listener;
    listener.AddListener();
    auto* dispatcher = engine.scenes().activeScene().CreateObject("Poster").AddComponent<game::BaseEventDispatcher>();
    dispatcher->StartRoutine(game::NotifiDelayRoutine(EventName::OpenGalleryMenu, 0.5f, {}));
    for (int i = 0; i < 20; ++i) engine.Tick(0.02);  // 0.4 s
    EXPECT_TRUE(listener.received.empty());
    // Brings game time to 0.6 s. The 0.5 s delay thus lies five ticks from either check, so
    // rounding of the tick sums can't decide the result.
    for (int i = 0; i < 10; ++i) engine.Tick(0.02);
    EXPECT_EQ(listener.received, std::vector<EventName>{EventName::OpenGalleryMenu});
    // A direct Notify arrives without another Tick.
    dispatcher->Notify(EventName::FinishColoring);
    EXPECT_EQ(listener.received.back(), EventName::FinishColoring);
}

}  // namespace
