#pragma once
// The app shell: opens the window (or the offscreen context), then runs the main loop
//   SDL events -> script steps -> input model -> one engine frame (with its asset-load and UI-input
//   phases) -> render every camera and the UI -> swap
// (engine/core/README.md, "Frame order")
// until the player quits, SIGTERM/SIGINT arrives, --frames runs out or the script ends. Every component
// gets OnApplicationPause on minimise/focus changes and OnApplicationQuit before the exit. A minimised
// window runs no frames unless Device::runInBackground() is set.
#include <functional>

#include "engine/app/app_options.h"

namespace tt {

class Engine;

// Builds the first scene into the engine's active scene (or registers and loads scenes).
using SceneSetup = std::function<void(Engine&)>;

// Exit codes of a run.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_STARTUP_FAILED = 1;
inline constexpr int EXIT_BAD_SCRIPT = 2;
inline constexpr int EXIT_SCREENSHOT_FAILED = 3;  // the run went on, but a screenshot is missing

int RunApp(const AppOptions& options, const SceneSetup& setup);

}  // namespace tt
