#pragma once
// Turns SDL events into Input injections. The app shell calls Translate() for
// every polled event before Input::BeginFrame().
#include <SDL2/SDL_events.h>

#include <glm/vec2.hpp>

namespace tt {

struct ScreenGeometry {
    glm::ivec2 windowSize{1};    // SDL window size in points (mouse coordinates)
    glm::ivec2 drawableSize{1};  // GL drawable size in pixels (screen coordinates)
};

class SdlInputBridge {
public:
    // Returns true when the event was an input event and has been injected.
    // Mouse events that SDL synthesises from touches are dropped (the real
    // finger events arrive too).
    static bool Translate(const SDL_Event& event, const ScreenGeometry& screen);

    // Starts or stops SDL text input to follow Input::textInputRequested().
    static void SyncTextInput();

    // Top-left window point -> bottom-left drawable pixel.
    static glm::vec2 WindowToScreen(glm::vec2 windowPoint, const ScreenGeometry& screen);
};

}  // namespace tt
