/*
 * Feeds hand-made SDL events to the bridge and checks what Input then reports. Translate returns
 * whether it took the event, and a taken one becomes visible at the next BeginFrame. Input is
 * static, so each test resets it first and last.
 */
#include "engine/input/sdl_input_bridge.h"

#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace tt {
namespace {

// A high-DPI window: 540x960 points on a 1080x1920 drawable.
const ScreenGeometry SCREEN{{540, 960}, {1080, 1920}};

TEST(SdlInputBridge, MouseIsFlippedToBottomLeftDrawablePixels) {
    Input::Reset();
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 60;
    ASSERT_TRUE(SdlInputBridge::Translate(event, SCREEN));
    Input::BeginFrame();
    // Points double to pixels, (100, 60) to (200, 120), and y is then measured from the bottom:
    // 1920 - 120 = 1800.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(200, 1920 - 120));
    EXPECT_EQ(Input::touchCount(), 1);
    Input::Reset();
}

TEST(SdlInputBridge, FingersAreTakenAndTouchSynthesisedMouseIsDropped) {
    Input::Reset();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 5;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    ASSERT_TRUE(SdlInputBridge::Translate(finger, SCREEN));

    SDL_Event synthesised{};
    synthesised.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it derives from touches with this id; taking them would report one
    // finger twice.
    synthesised.button.which = SDL_TOUCH_MOUSEID;
    synthesised.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(SdlInputBridge::Translate(synthesised, SCREEN));

    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL finger coordinates run from 0 to 1: 0.25 * 1080 = 270, and 1920 - 0.25 * 1920 = 1440.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 1440));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    Input::Reset();
}

TEST(SdlInputBridge, EscapeAndAndroidBackAreBothBack) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Input::Reset();
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = code;
        ASSERT_TRUE(SdlInputBridge::Translate(key, SCREEN));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(Key::Back)) << code;
    }
    Input::Reset();
}

}  // namespace
}  // namespace tt
