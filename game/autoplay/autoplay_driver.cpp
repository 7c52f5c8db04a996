/*
 * Runs the bot in the frame loop and turns its finger into injected touches. Each update finishes
 * a pending tap, lets the bot step with a fresh context, and reads from that context whether to
 * end the run or reset the stuck clock. The outcome is kept in a static, so the exit code can be
 * read without the driver.
 */
#include "game/autoplay/autoplay_driver.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace game::autoplay {

namespace {
// The bot's own finger, apart from a real one and from a script's.
constexpr std::int64_t AUTOPLAY_FINGER = 0xA070;

void RequestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}
}  // namespace

void Finger::Down(glm::vec2 screen) {
    // Keeps downs and ups paired: this finger id never gets two downs in a row.
    if (down_) Up();
    tt::Input::InjectTouchDown(AUTOPLAY_FINGER, screen);
    down_ = true;
    position_ = screen;
}

void Finger::MoveTo(glm::vec2 screen) {
    if (!down_) return;
    tt::Input::InjectTouchMove(AUTOPLAY_FINGER, screen);
    position_ = screen;
}

void Finger::Up() {
    if (!down_) return;
    tt::Input::InjectTouchUp(AUTOPLAY_FINGER, position_);
    down_ = false;
    releaseNext_ = false;
}

void Finger::Tap(glm::vec2 screen) {
    Down(screen);
    // Set after Down, because Down may call Up, which clears the flag.
    releaseNext_ = true;
}

void Finger::BeginFrame() {
    if (releaseNext_) Up();
}

void AutoplayDriver::Update() {
    if (result_ || !bot) return;
    const float now = tt::Time::time();
    // The clock starts at the first update with a bot, so earlier loading time does not count.
    if (!started_) {
        started_ = true;
        lastProgress_ = now;
    }
    finger_.BeginFrame();
    Context context(finger_);
    bot->Step(context);
    if (context.finished()) {
        finger_.Up();
        spdlog::info("Autoplay finished: {}", bot->Describe());
        End(0);
        return;
    }
    if (context.progressed()) lastProgress_ = now;
    if (now - lastProgress_ > STUCK_SECONDS) {
        std::fprintf(stderr, "tracetint: autoplay stuck: no progress for %.0f s of game time (%s)\n",
                     static_cast<double>(STUCK_SECONDS), bot->Describe().c_str());
        End(EXIT_STUCK);
    }
}

void AutoplayDriver::End(int exitCode) {
    // A stored result also stops the bot, as Update returns early from then on.
    result_ = exitCode;
    RequestQuit();
}

AutoplayDriver& InstallAutoplay(tt::Scene& scene, std::unique_ptr<Bot> bot) {
    tt::GameObject& object = scene.CreateObject("Autoplay");
    tt::DontDestroyOnLoad(object);
    auto* driver = object.AddComponent<AutoplayDriver>();
    driver->bot = std::move(bot);
    // A result left from an earlier run would keep the new driver idle.
    AutoplayDriver::ResetResult();
    return *driver;
}

int AutoplayExitCode() {
    if (const auto result = AutoplayDriver::Result()) return *result;
    std::fprintf(stderr, "tracetint: autoplay: the run ended before the bot finished\n");
    return EXIT_STUCK;
}

}  // namespace game::autoplay
