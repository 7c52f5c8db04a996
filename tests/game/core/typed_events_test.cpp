/*
 * Posts events through the one process-wide controller and checks what its listeners receive. Post
 * turns a typed event into a name and an argument list, and On<E> registers a listener that reacts
 * to its own event's name and rebuilds the struct from the arguments. The listeners capture locals
 * by reference while the controller outlives them, so each test removes its listeners by id before
 * it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "game/core/event_names.h"
#include "game/core/events.h"

namespace {

using namespace game;

// Posts `event` and records what a typed listener and a raw listener of the same bus saw.
template <class E>
void ExpectRoundTrip(const E& event, const std::function<void(const E&)>& check) {
    int typedCalls = 0;
    EventName rawName{};
    const CallbackId typed = On<E>([&](const E& received) {
        ++typedCalls;
        check(received);
    });
    // The raw listener does not filter by name, so it shows which name was really sent even if the
    // typed listener missed the event.
    const CallbackId raw = EventController::Instance().OnNotify.Add([&](EventName name, const EventArgs&) { rawName = name; });
    Post(event);
    EventController::Instance().OnNotify.Remove(typed);
    EventController::Instance().OnNotify.Remove(raw);
    // The payload checks run inside the listener, so without this count an event that never
    // arrived would pass unnoticed.
    EXPECT_EQ(typedCalls, 1) << EventNameText(E::NAME);
    EXPECT_EQ(rawName, E::NAME);
}

// For events without a payload, this checks delivery and name alone.
template <class E>
void ExpectEmptyRoundTrip() {
    ExpectRoundTrip<E>(E{}, [](const E&) {});
}

TEST(TypedEvents, EveryEventReachesItsListenerWithItsPayload) {
    ExpectEmptyRoundTrip<ShowColoringLevelList>();
    ExpectEmptyRoundTrip<SetLevelIcon>();
    ExpectEmptyRoundTrip<Setting>();
    ExpectEmptyRoundTrip<PlayDrawingMode>();
    ExpectEmptyRoundTrip<SkipLevelDrawing>();
    ExpectEmptyRoundTrip<OpenGalleryMenu>();
    ExpectEmptyRoundTrip<UnloadLevelGallery>();
    ExpectEmptyRoundTrip<Undo>();
    ExpectEmptyRoundTrip<Forward>();
    ExpectEmptyRoundTrip<BackToMenuFromColoring>();
    ExpectEmptyRoundTrip<BackToMenuFromDrawing>();
    ExpectEmptyRoundTrip<FinishColoring>();
    ExpectEmptyRoundTrip<UpdateLevelThumnail>();
    ExpectEmptyRoundTrip<LoadLevelComplete>();
    ExpectRoundTrip<LoadLevelGallery>({"santa", 2}, [](const LoadLevelGallery& e) {
        EXPECT_EQ(e.id, "santa");
        EXPECT_EQ(e.step, 2);
    });
    ExpectRoundTrip<LoadLevelColoring>({7, CategoryTypes::Vehicle}, [](const LoadLevelColoring& e) {
        EXPECT_EQ(e.level, 7);
        EXPECT_EQ(e.category, CategoryTypes::Vehicle);
    });
    ExpectRoundTrip<StartFillColor>({42}, [](const StartFillColor& e) { EXPECT_EQ(e.regionIndex, 42); });
    ExpectRoundTrip<ChooseColor>({tt::Color(1, 0.5f, 0, 1)},
                                 [](const ChooseColor& e) { EXPECT_EQ(e.color, tt::Color(1, 0.5f, 0, 1)); });
    // This payload carries a callback. The listener calls the copy or reference it received, and
    // the count of 1 proves that it still leads to the poster's own function.
    int completions = 0;
    ExpectRoundTrip<ShowAdBreak>({"next_level", [&] { ++completions; }}, [](const ShowAdBreak& e) {
        EXPECT_EQ(e.placement, "next_level");
        ASSERT_TRUE(e.completion);
        e.completion();
    });
    EXPECT_EQ(completions, 1);
}

// The listener needs a text id followed by a number. Swapped or missing arguments must neither
// reach it nor be filled in with defaults. Three events are posted but two are logged as
// unreadable, because Undo is passed over by name before its payload matters.
TEST(TypedEvents, RawPostsWithAMismatchedPayloadAreSkippedAndLogged) {
    tt::LogCapture log;
    int calls = 0;
    const CallbackId id = On<LoadLevelGallery>([&](const LoadLevelGallery&) { ++calls; });
    EventController::Instance().Notify(EventName::LoadLevelGallery, {2, std::string("santa")});  // swapped
    EventController::Instance().Notify(EventName::LoadLevelGallery, {std::string("santa")});     // short
    EventController::Instance().Notify(EventName::Undo);  // another event: not for this listener
    EventController::Instance().OnNotify.Remove(id);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count("Event LoadLevelGallery posted with a payload its listener cannot read"), 2);
}

TEST(TypedEvents, EveryPostIsLoggedByNameAtDebug) {
    tt::LogCapture log;
    const CallbackId id = On<Undo>([](const Undo&) {});
    Post(Undo{});
    // Nothing listens for this event here, so its log line shows that logging belongs to posting,
    // not to delivery.
    Post(LoadLevelGallery{"santa", 2});
    EventController::Instance().OnNotify.Remove(id);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Event Undo");
    EXPECT_EQ(lines[0].level, spdlog::level::debug);
    EXPECT_EQ(lines[1].text, "Event LoadLevelGallery");
}

// The text equals the enumerator's spelling, which the log lines above depend on.
TEST(TypedEvents, EveryNameHasItsText) {
    EXPECT_EQ(EventNameText(EventName::ShowColoringLevelList), "ShowColoringLevelList");
    EXPECT_EQ(EventNameText(EventName::LoadLevelColoring), "LoadLevelColoring");
    EXPECT_EQ(EventNameText(EventName::ShowAdBreak), "ShowAdBreak");
}

}  // namespace
