#pragma once
// The screen the game draws to: the window's drawable size in pixels and its density. The app shell
// updates it every frame; tests may set it directly.
#include <glm/vec2.hpp>

namespace tt {

class Screen {
public:
    static int width();
    static int height();
    static glm::ivec2 size() { return {width(), height()}; }
    // Dots per inch of the display (96 when unknown).
    static float dpi();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace tt
