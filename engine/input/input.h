#pragma once
// One input model for touches, mouse, wheel, keys and typed text.
//
// Coordinates are screen pixels of the drawable with the origin at the
// BOTTOM-LEFT corner (y grows upwards), as the game code expects. SDL reports
// top-left window coordinates; SdlInputBridge converts them.
//
// Everything enters through the Inject* calls (the SDL bridge, tests and the
// scripted-input runner all use them). Injected events are queued and applied
// by BeginFrame(), so a frame sees one consistent state; EndFrame() clears the
// per-frame flags. A touch that begins and ends between two frames is still
// reported as Began for one frame and Ended on the next, so no tap is lost.
//
// The mouse's left button acts as finger 0 while no real touch is active.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace tt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// Keys the game and the UI react to. Escape and the Android back key are both Back.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Space, Count };

// Returns Key::Count for an unknown name. Names: "back" ("escape"), "enter"
// ("return"), "backspace", "delete", "left", "right", "home", "end", "tab", "space".
Key KeyFromName(std::string_view name);

class Input {
public:
    // --- queries (state of the current frame) ---
    static int touchCount();
    // Touches are ordered by fingerId. Out-of-range indices return a default touch.
    static Touch GetTouch(int index);

    static glm::vec2 mousePosition();
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static bool GetMouseButtonDown(int button) {
        return GetMouseButtonDown(static_cast<MouseButton>(button));
    }
    static bool GetMouseButton(int button) { return GetMouseButton(static_cast<MouseButton>(button)); }
    static bool GetMouseButtonUp(int button) { return GetMouseButtonUp(static_cast<MouseButton>(button)); }

    // "Mouse ScrollWheel": wheel steps this frame (positive away from the user).
    // Unknown axes read 0.
    static float GetAxis(std::string_view axisName);

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);

    // UTF-8 text typed this frame.
    static const std::string& inputString();

    // A text field asks for the on-screen keyboard / IME; the platform layer reads it.
    static void SetTextInputRequested(bool requested);
    static bool textInputRequested();

    // --- injection (applied at the next BeginFrame) ---
    // `fingerKey` identifies a real finger (e.g. SDL's finger id); it is mapped to
    // the smallest free fingerId.
    static void InjectTouchDown(std::int64_t fingerKey, glm::vec2 position);
    static void InjectTouchMove(std::int64_t fingerKey, glm::vec2 position);
    static void InjectTouchUp(std::int64_t fingerKey, glm::vec2 position);
    static void InjectTouchCancel(std::int64_t fingerKey);

    static void InjectMouseMove(glm::vec2 position);
    static void InjectMouseButton(MouseButton button, bool down);
    static void InjectWheel(float steps);

    static void InjectKey(Key key, bool down);
    static void InjectText(std::string_view utf8);

    // --- frame boundaries ---
    static void BeginFrame();
    static void EndFrame();

    // Forget all state and queued events (tests, scene restarts).
    static void Reset();
};

}  // namespace tt
