/*
 * Keeps the screen size and density in one static state, with defaults that hold until the setters
 * are called.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace tt {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 96.0f;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}

// Sizes below 1 become 1, so dividing by the width or height cannot divide by zero.
void Screen::SetSize(int width, int height) {
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi > 0.0f ? dpi : 96.0f;
}

}  // namespace tt
