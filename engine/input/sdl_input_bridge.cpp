/*
 * Feeds SDL events into the Input queue and carries the text-input request back to SDL. Translate
 * maps each supported event to Inject* calls, converting positions from SDL's top-left origin to
 * bottom-left drawable pixels, and returns whether it used the event. Mouse events that SDL
 * synthesizes from touches are ignored, since the fingers already arrive as touch events and would
 * count twice.
 */
#include "engine/input/sdl_input_bridge.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_touch.h>

#include <glm/common.hpp>

#include "engine/input/input.h"

namespace tt {
namespace {

Key KeyFromSdl(SDL_Keycode code) {
    // Several SDL keys can share one Key. Key::Count marks a key without a mapping, which
    // Translate reports as unused.
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return Key::Count;
    }
}

// `out` is written only when the result is true.
bool ButtonFromSdl(Uint8 sdlButton, MouseButton& out) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

// SDL finger positions are normalised to the window, top-left origin.
glm::vec2 FingerToScreen(const SDL_TouchFingerEvent& finger, const ScreenGeometry& screen) {
    // For a 1080 x 1920 drawable, a finger at (0.25, 0.25) lands at (270, 1440).
    return {finger.x * static_cast<float>(screen.drawableSize.x),
            (1.0f - finger.y) * static_cast<float>(screen.drawableSize.y)};
}

}  // namespace

glm::vec2 SdlInputBridge::WindowToScreen(glm::vec2 windowPoint, const ScreenGeometry& screen) {
    // The window size is raised to at least 1 to avoid dividing by zero. With a 540 x 960 window
    // and a 1080 x 1920 drawable the scale is 2, so point (100, 200) becomes (200, 1520).
    const glm::vec2 scale =
        glm::vec2(screen.drawableSize) / glm::vec2(glm::max(screen.windowSize, glm::ivec2(1)));
    return {windowPoint.x * scale.x, static_cast<float>(screen.drawableSize.y) - windowPoint.y * scale.y};
}

bool SdlInputBridge::Translate(const SDL_Event& event, const ScreenGeometry& screen) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            Input::InjectMouseMove(WindowToScreen({event.motion.x, event.motion.y}, screen));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseButton button;
            if (event.button.which == SDL_TOUCH_MOUSEID || !ButtonFromSdl(event.button.button, button))
                return false;
            // The move is queued before the button so that a press begins its touch at the click's
            // own position, even if no motion event came first.
            Input::InjectMouseMove(WindowToScreen({event.button.x, event.button.y}, screen));
            Input::InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // The precise value keeps fractions of a step, which Input sums as floats.
            Input::InjectWheel(event.wheel.preciseY);
            return true;
        case SDL_FINGERDOWN:
            Input::InjectTouchDown(static_cast<std::int64_t>(event.tfinger.fingerId),
                                   FingerToScreen(event.tfinger, screen));
            return true;
        case SDL_FINGERMOTION:
            Input::InjectTouchMove(static_cast<std::int64_t>(event.tfinger.fingerId),
                                   FingerToScreen(event.tfinger, screen));
            return true;
        case SDL_FINGERUP:
            Input::InjectTouchUp(static_cast<std::int64_t>(event.tfinger.fingerId),
                                 FingerToScreen(event.tfinger, screen));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = KeyFromSdl(event.key.keysym.sym);
            // Auto-repeat is dropped, so holding a key gives a single press.
            if (key == Key::Count || event.key.repeat) return false;
            Input::InjectKey(key, event.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(event.text.text);
            return true;
        default:
            return false;
    }
}

void SdlInputBridge::SyncTextInput() {
    const bool wanted = Input::textInputRequested();
    // SDL is called only when its state differs from the request, so this can run every frame
    // without restarting text input.
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace tt
