// The coloring bot of `--autoplay coloring:N`: opens pictures 1..N from the list and fills every
// region with taps, as a finger would. It reads where things are (buttons, region seeds, the
// region-index image, the saved record to see what is filled) and touches only through the input
// model. It zooms in with the mouse wheel where a region is too small to hit, varies colours, presses
// done and home, and returns to the list. Finishes with 0; no progress for `stuckSeconds` of game
// time ends the run with a one-line error and 4.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/random.h"

namespace game {

class ColoringAutoplay : public tt::Component {
public:
    static constexpr int EXIT_STUCK = 4;

    int pictures = 1;
    float stuckSeconds = 30.0f;
    std::function<void(int exitCode)> finish;

    // Grows each time the game visibly moved on (a region filled, a picture opened or left).
    int ProgressCount() const { return progressCount_; }

    void Start() override;
    void Update() override;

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
    void End(int code, const std::string& message);

    float lastProgress_ = 0.0f;
    int progressCount_ = 0;
    bool ended_ = false;
    tt::Random random_{7};
};

}  // namespace game
