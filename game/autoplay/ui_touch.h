#pragma once
// How the gallery and pen bots touch the UI: taps that wait for the screen to answer, and drags that
// scroll a list (TappableCentre, in common_screens.h, says where a press would land).
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "game/autoplay/autoplay_bot.h"
#include "game/autoplay/common_screens.h"

namespace game::autoplay {

bool IsActive(const std::string& name);
// The element's screen rect holds the point (false when there is no such element).
bool Contains(const std::string& name, glm::vec2 screen);

class Tapper {
public:
    static constexpr float PAUSE = 0.4f;  // seconds for the screen to answer a tap (fades, slides)

    explicit Tapper(float pause = PAUSE) : pause_(pause) {}

    enum class Tap { None, Lifted, Tapped };
    // Taps the element when it can be tapped; a finger still down is lifted first, so that the tap
    // is a press of its own (tap again on a later frame).
    Tap TapOn(Context& context, const std::string& name);
    bool Waiting() const;

private:
    float pause_;
    float next_ = 0.0f;
};

// Drags a list upwards over a few frames, bringing its lower items into view.
class Scroller {
public:
    static constexpr int FRAMES = 10;
    static constexpr float STEP = 40.0f;  // screen pixels per frame

    // Starts or goes on with a drag; false when the list is not there.
    bool Step(Context& context, const std::string& list);
    bool Busy() const { return frames_ > 0; }

private:
    int frames_ = 0;
};

}  // namespace game::autoplay
