// Window events become pause/resume notices and quit requests.
#include "engine/app/platform_events.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace tt {
namespace {

// Records the pause notices in order, so a test can check both their values and their number.
struct PauseProbe : Component {
    std::vector<bool> notices;
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
};

class PlatformEventsTest : public ::testing::Test {
protected:
    // The event queue is enough here: the tests push window events themselves and open no window.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void PushWindowEvent(Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    }
    void Pump() { events.Pump(engine, {}); }

    Engine engine;
    PlatformEvents events;
    // Declared after the engine, so the engine already exists when the object is created.
    PauseProbe* probe = GameObject::Create("Probe").AddComponent<PauseProbe>();
};

// Focus loss and minimising overlap, yet give one pause notice between them; the resume comes only
// after both have ended.
TEST_F(PlatformEventsTest, MinimiseAndFocusLossPauseOnceAndResumeWhenBoth) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Pump();
    EXPECT_FALSE(events.minimised()) << "an unfocused window keeps running";
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Pump();
    EXPECT_TRUE(events.minimised());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Pump();
    // Restoring ends one of the two causes, so no resume notice may follow yet.
    EXPECT_EQ(probe->notices, std::vector<bool>{true}) << "still unfocused";
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Pump();
    EXPECT_EQ(probe->notices, (std::vector<bool>{true, false}));
    EXPECT_FALSE(events.quitRequested());
}

TEST_F(PlatformEventsTest, QuitAndWindowCloseRequestAStop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Pump();
    EXPECT_TRUE(events.quitRequested());

    // A second instance, since the first one already holds a quit request and would prove nothing.
    PlatformEvents closing;
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    closing.Pump(engine, {});
    EXPECT_TRUE(closing.quitRequested());
    // Neither way of quitting sends a pause notice.
    EXPECT_TRUE(probe->notices.empty());
}

}  // namespace
}  // namespace tt
