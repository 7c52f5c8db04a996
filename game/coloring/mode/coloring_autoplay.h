// The coloring bot of `--autoplay coloring:N`: opens pictures 1..N from the list and fills every
// region with taps, as a finger would. It reads where things are (buttons, region seeds, the
// region-index image, the saved record to see what is filled) and touches only through the input
// model. It zooms in with the mouse wheel where a region is too small to hit, varies colours, presses
// done and home, and returns to the list. The autoplay driver runs it (`coloring_bot.cpp` in
// game/autoplay) and decides when a run without progress is stuck.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/random.h"

namespace game {

class ColoringAutoplay : public tt::Component {
public:
    int pictures = 1;

    // Grows each time the game visibly moved on (a region filled, a picture opened or left).
    int ProgressCount() const { return progressCount_; }
    bool Finished() const { return finished_; }

    void Start() override;

private:
    tt::Routine Play();
    tt::Routine PlayPicture(int level);
    tt::Routine FillRegion(int element);
    tt::Routine Tap(glm::vec2 screen);
    tt::Routine ClickNamed(std::string name);
    tt::Routine Wheel(glm::vec2 screen, float steps);
    tt::Routine ScrollListTo(std::string name);
    std::optional<glm::vec2> TapPointOf(int element, float& screenPixelsPerPicturePixel) const;
    void Progress();

    int progressCount_ = 0;
    bool finished_ = false;
    tt::Random random_{7};
};

}  // namespace game
