/*
 * Keeps the quit, minimised and unfocused flags up to date from SDL's events, next to a separate
 * flag set by the stop signals. Pump offers each event to the input bridge first and reads the
 * rest itself; once the queue is empty it derives the paused state and tells the engine about a
 * change. The main loop calls Pump, then asks quitRequested and minimised.
 */
#include "engine/app/platform_events.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <csignal>

#include "engine/core/engine.h"

namespace tt {

namespace {
// A signal can interrupt other code at almost any point, so the handler does no more than set a
// flag of the type C++ allows there; quitRequested reads it later in the main loop.
volatile std::sig_atomic_t signalled = 0;
extern "C" void OnStopSignal(int) {
    signalled = 1;
}
}  // namespace

void PlatformEvents::InstallSignalHandlers() {
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
}

// Neither source is cleared again, so a stop request holds.
bool PlatformEvents::quitRequested() const {
    return quit_ || signalled;
}

void PlatformEvents::SetPaused(Engine& engine, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    spdlog::info(paused ? "Application paused" : "Application resumed");
    engine.SendApplicationPause(paused);
}

void PlatformEvents::Pump(Engine& engine, const ScreenGeometry& screen) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (SdlInputBridge::Translate(event, screen)) continue;
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                minimised_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        unfocused_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        unfocused_ = false;
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        quit_ = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    // Decided after the drain, so minimising and losing focus together send one pause, and focus
    // lost and regained within one drain sends none.
    SetPaused(engine, minimised_ || unfocused_);
}

}  // namespace tt
