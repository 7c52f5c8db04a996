/*
 * Turns a queue of raw input events into state that holds still for one frame. The Inject* calls
 * only append to the queue; BeginFrame retires finished touches and then drains the queue through
 * Apply, which changes the shared InputState that the getters read. An event that would hide an
 * earlier change of the same frame is kept for the next one, together with the later events of its
 * channel. EndFrame has to follow the frame's readers: it clears the down and up flags, and while
 * one is set ApplyPress defers further changes of that button or key.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_set>
#include <vector>

namespace tt {
namespace {

// The mouse's finger key; real finger keys come from the platform and never
// take this value in practice (SDL finger ids are small non-negative numbers).
constexpr std::int64_t MOUSE_FINGER_KEY = INT64_MIN;
constexpr int BUTTON_COUNT = 3;
constexpr int KEY_COUNT = static_cast<int>(Key::Count);

enum class EventType { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Wheel, Key, Text };

// One struct serves each kind of event, and an event fills only the fields its kind needs. The
// Inject* calls use designated initializers, so the member order here must match the order used
// there.
struct QueuedEvent {
    EventType type;
    std::int64_t fingerKey = 0;
    glm::vec2 position{0.0f};
    int code = 0;  // mouse button or key
    bool down = false;
    float steps = 0.0f;
    std::string text{};
};

struct TouchRecord {
    std::int64_t fingerKey;
    Touch touch;
};

struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

// The member defaults are the complete start state; Reset relies on that by assigning a fresh
// object.
struct InputState {
    std::vector<TouchRecord> touches;  // sorted by fingerId
    std::deque<QueuedEvent> queue;
    glm::vec2 mousePosition{0.0f};
    std::array<ButtonState, BUTTON_COUNT> buttons{};
    std::array<ButtonState, KEY_COUNT> keys{};
    float wheel = 0.0f;
    std::string text{};
    bool textInputRequested = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// Touches that are over stay in the list until the next BeginFrame, so readers get to see their
// last phase.
bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// The pointer goes into the touches vector, so it must not be kept across an insertion or removal.
TouchRecord* FindTouch(std::int64_t fingerKey) {
    for (auto& record : State().touches) {
        if (record.fingerKey == fingerKey) return &record;
    }
    return nullptr;
}

// A finger lifted in this frame still counts, because its record is removed only at the next
// BeginFrame.
bool HasRealTouch() {
    const auto& touches = State().touches;
    return std::any_of(touches.begin(), touches.end(),
                       [](const TouchRecord& r) { return r.fingerKey != MOUSE_FINGER_KEY; });
}

// With ids 0, 1 and 3 in use the loop stops at 3 and returns 2; with no touches it returns 0.
int SmallestFreeFingerId() {
    int id = 0;
    for (const auto& record : State().touches) {  // sorted, so one pass finds the gap
        if (record.touch.fingerId != id) break;
        ++id;
    }
    return id;
}

void BeginTouch(std::int64_t fingerKey, glm::vec2 position) {
    if (FindTouch(fingerKey)) return;
    Touch touch;
    touch.fingerId = SmallestFreeFingerId();
    touch.phase = TouchPhase::Began;
    touch.position = position;
    auto& touches = State().touches;
    // Inserting before the first larger id keeps the list sorted, which SmallestFreeFingerId
    // depends on.
    auto at = std::find_if(touches.begin(), touches.end(),
                           [&](const TouchRecord& r) { return r.touch.fingerId > touch.fingerId; });
    touches.insert(at, TouchRecord{fingerKey, touch});
}

enum class PressResult { Unchanged, Applied, Deferred };

// A press or release of a button or key. A second change within one frame waits for the next, so
// a quick tap still shows as down in one frame and up in the next.
PressResult ApplyPress(ButtonState& state, bool down) {
    // This test comes first so that a repeat of the current state is dropped instead of queued.
    // For a press and release in one frame, the press sets `held` and `down`, the release finds
    // `down` set and is deferred, and after EndFrame has cleared the flag it is applied and sets
    // `up`.
    if (state.held == down) return PressResult::Unchanged;
    if (state.down || state.up) return PressResult::Deferred;
    state.held = down;
    (down ? state.down : state.up) = true;
    return PressResult::Applied;
}

void MoveTouch(TouchRecord& record, glm::vec2 position) {
    Touch& touch = record.touch;
    if (IsOver(touch)) return;
    // Deltas add up over the frame: moves from x = 10 to 15 and then to 18 leave a delta of 8.
    // BeginFrame sets it back to zero.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    // A new touch stays Began even if it moves in its first frame, so readers don't miss the
    // start.
    if (touch.phase != TouchPhase::Began && touch.deltaPosition != glm::vec2(0.0f))
        touch.phase = TouchPhase::Moved;
}

// Events of one finger, of the mouse or of one key keep their order, so each source gets a
// channel. Real finger keys are non-negative; the mouse and keys use numbers below them.
std::int64_t ChannelOf(const QueuedEvent& event) {
    switch (event.type) {
        case EventType::TouchDown:
        case EventType::TouchMove:
        case EventType::TouchUp:
        case EventType::TouchCancel:
            return event.fingerKey;
        case EventType::MouseMove:
        case EventType::MouseButton:
            // Moves and buttons share one channel, so a move made after a waiting release can't
            // overtake it and shift the position at which the touch ends.
            return MOUSE_FINGER_KEY;
        case EventType::Key:
            // The + 1 keeps keys off the mouse's number: Key::Back, code 0, gets INT64_MIN + 1 and
            // Key::Enter gets INT64_MIN + 2.
            return INT64_MIN + 1 + event.code;
        default:
            return INT64_MAX;  // wheel and text never wait
    }
}

// Applies one event; returns false when it must wait for the next frame.
bool Apply(const QueuedEvent& event) {
    InputState& s = State();
    switch (event.type) {
        // A second down for a finger that is still touching is swallowed: it returns true and
        // changes nothing.
        case EventType::TouchDown:
            // The same finger lifted earlier in this frame comes back as a new touch next frame.
            if (const TouchRecord* record = FindTouch(event.fingerKey)) return !IsOver(record->touch);
            BeginTouch(event.fingerKey, event.position);
            return true;
        case EventType::TouchMove:
            // A move for an unknown finger is dropped but counts as applied, so it doesn't linger
            // in the queue.
            if (TouchRecord* record = FindTouch(event.fingerKey)) MoveTouch(*record, event.position);
            return true;
        case EventType::TouchUp:
        case EventType::TouchCancel: {
            TouchRecord* record = FindTouch(event.fingerKey);
            if (!record) return true;
            // Began must be visible for a frame. The next BeginFrame turns it into Stationary, and
            // then the lift or cancel goes through.
            if (record->touch.phase == TouchPhase::Began) return false;
            // This has to run before the phase changes, because MoveTouch ignores touches that are
            // over. A cancel carries no position, so the touch keeps its last one.
            if (event.type == EventType::TouchUp) MoveTouch(*record, event.position);
            record->touch.phase = event.type == EventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
        case EventType::MouseMove:
            s.mousePosition = event.position;
            if (TouchRecord* record = FindTouch(MOUSE_FINGER_KEY)) MoveTouch(*record, event.position);
            return true;
        case EventType::MouseButton: {
            const PressResult press = ApplyPress(s.buttons[event.code], event.down);
            // Unchanged is consumed and Deferred waits; neither may reach the touch handling
            // below.
            if (press != PressResult::Applied) return press == PressResult::Unchanged;
            if (event.code != static_cast<int>(MouseButton::Left)) return true;
            if (event.down) {
                // The touch starts at the last known mouse position, so the move to the click
                // point has to be injected before the button.
                if (!HasRealTouch()) BeginTouch(MOUSE_FINGER_KEY, s.mousePosition);
            } else if (TouchRecord* record = FindTouch(MOUSE_FINGER_KEY)) {
                record->touch.phase = TouchPhase::Ended;
            }
            return true;
        }
        case EventType::Wheel:
            s.wheel += event.steps;
            return true;
        case EventType::Key:
            // A repeated press or release counts as applied and leaves the queue.
            return ApplyPress(s.keys[event.code], event.down) != PressResult::Deferred;
        case EventType::Text:
            s.text += event.text;
            return true;
    }
    return true;
}

void Enqueue(QueuedEvent event) {
    State().queue.push_back(std::move(event));
}

}  // namespace

Key KeyFromName(std::string_view name) {
    struct Entry {
        std::string_view name;
        Key key;
    };
    static constexpr Entry NAMES[] = {
        {"back", Key::Back},           {"escape", Key::Back},   {"enter", Key::Enter}, {"return", Key::Enter},
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
        {"home", Key::Home},           {"end", Key::End},       {"tab", Key::Tab},     {"space", Key::Space},
    };
    // The match is exact and case-sensitive, so "Escape" yields Key::Count.
    for (const auto& entry : NAMES) {
        if (entry.name == name) return entry.key;
    }
    return Key::Count;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    // The default touch reads as finger 0 in phase Began, so callers have to check touchCount()
    // instead of inspecting the result.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[index].touch;
}

glm::vec2 Input::mousePosition() {
    return State().mousePosition;
}

bool Input::GetMouseButtonDown(MouseButton button) {
    return State().buttons[static_cast<int>(button)].down;
}
bool Input::GetMouseButton(MouseButton button) {
    return State().buttons[static_cast<int>(button)].held;
}
bool Input::GetMouseButtonUp(MouseButton button) {
    return State().buttons[static_cast<int>(button)].up;
}

float Input::GetAxis(std::string_view axisName) {
    return axisName == "Mouse ScrollWheel" ? State().wheel : 0.0f;
}

bool Input::GetKeyDown(Key key) {
    // Key::Count is one past the end of the array, so it must be ruled out before indexing.
    return key != Key::Count && State().keys[static_cast<int>(key)].down;
}
bool Input::GetKey(Key key) {
    return key != Key::Count && State().keys[static_cast<int>(key)].held;
}
bool Input::GetKeyUp(Key key) {
    return key != Key::Count && State().keys[static_cast<int>(key)].up;
}

const std::string& Input::inputString() {
    // This is a reference to the live buffer, which EndFrame empties; copy the text to keep it
    // longer.
    return State().text;
}

void Input::SetTextInputRequested(bool requested) {
    // Unlike typed text, the request outlasts the frame and holds until it is set again or Reset
    // runs.
    State().textInputRequested = requested;
}
bool Input::textInputRequested() {
    return State().textInputRequested;
}

void Input::InjectTouchDown(std::int64_t fingerKey, glm::vec2 position) {
    Enqueue({.type = EventType::TouchDown, .fingerKey = fingerKey, .position = position});
}
void Input::InjectTouchMove(std::int64_t fingerKey, glm::vec2 position) {
    Enqueue({.type = EventType::TouchMove, .fingerKey = fingerKey, .position = position});
}
void Input::InjectTouchUp(std::int64_t fingerKey, glm::vec2 position) {
    Enqueue({.type = EventType::TouchUp, .fingerKey = fingerKey, .position = position});
}
void Input::InjectTouchCancel(std::int64_t fingerKey) {
    Enqueue({.type = EventType::TouchCancel, .fingerKey = fingerKey});
}
void Input::InjectMouseMove(glm::vec2 position) {
    Enqueue({.type = EventType::MouseMove, .position = position});
}
void Input::InjectMouseButton(MouseButton button, bool down) {
    Enqueue({.type = EventType::MouseButton, .code = static_cast<int>(button), .down = down});
}
void Input::InjectWheel(float steps) {
    Enqueue({.type = EventType::Wheel, .steps = steps});
}
void Input::InjectKey(Key key, bool down) {
    // Dropping the unknown key here keeps Apply's index into the key array in range.
    if (key == Key::Count) return;
    Enqueue({.type = EventType::Key, .code = static_cast<int>(key), .down = down});
}
void Input::InjectText(std::string_view utf8) {
    Enqueue({.type = EventType::Text, .text = std::string(utf8)});
}

void Input::BeginFrame() {
    InputState& s = State();
    // Finished touches go first, which frees their ids and lets a waiting down of the same finger
    // begin a new touch.
    std::erase_if(s.touches, [](const TouchRecord& r) { return IsOver(r.touch); });
    for (auto& record : s.touches) {
        record.touch.phase = TouchPhase::Stationary;
        record.touch.deltaPosition = glm::vec2(0.0f);
    }

    // Events of a channel keep their order: once one waits, the later ones wait too.
    std::deque<QueuedEvent> waiting;
    std::unordered_set<std::int64_t> blockedChannels;
    while (!s.queue.empty()) {
        QueuedEvent event = std::move(s.queue.front());
        s.queue.pop_front();
        const std::int64_t channel = ChannelOf(event);
        // The channel test comes first, so an event behind a waiting one never reaches Apply. For
        // down, up, down of one finger in one frame, the first down is applied now, the up in the
        // next frame and the second down in the one after.
        if (blockedChannels.contains(channel) || !Apply(event)) {
            blockedChannels.insert(channel);
            waiting.push_back(std::move(event));
        }
    }
    // The queue is empty here, so the waiting events become its front and later injections line up
    // behind them.
    s.queue = std::move(waiting);
}

void Input::EndFrame() {
    InputState& s = State();
    // `held` is left alone, so a button stays pressed until its release is applied.
    for (auto& button : s.buttons) button.down = button.up = false;
    for (auto& key : s.keys) key.down = key.up = false;
    s.wheel = 0.0f;
    s.text.clear();
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace tt
