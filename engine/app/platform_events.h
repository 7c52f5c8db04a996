#pragma once
// Drains SDL's event queue once per frame: input events go to the input model, window events decide
// whether the game is paused (minimised or unfocused) or should stop.
#include "engine/input/sdl_input_bridge.h"

namespace tt {

class Engine;

class PlatformEvents {
public:
    // SIGTERM and SIGINT ask the loop to stop (after OnApplicationQuit), like closing the window.
    static void InstallSignalHandlers();

    // Sends OnApplicationPause when the paused state changes.
    void Pump(Engine& engine, const ScreenGeometry& screen);

    bool quitRequested() const;
    // Minimised: frames are not run until the window comes back (unless the game keeps running in
    // the background, see Device::SetRunInBackground).
    bool minimised() const { return minimised_; }

private:
    void SetPaused(Engine& engine, bool paused);

    bool quit_ = false;
    bool minimised_ = false;
    bool unfocused_ = false;
    bool paused_ = false;
};

}  // namespace tt
