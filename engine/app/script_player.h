#pragma once
// Plays an InputScript into tt::Input, one frame at a time. Presses that need a release (click, key)
// release on the following frame.
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/input_script.h"

namespace tt {

class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script);

    // Injects every step due by `scriptTime` (seconds since the run began). Names of screenshots to take
    // after this frame is drawn are appended to `screenshots`.
    void InjectDueSteps(double scriptTime, std::vector<std::string>& screenshots);

    // All steps have run and nothing waits for its release.
    bool finished() const;
    // Set when a step could not run (a click target that does not exist); the run should stop.
    const std::optional<std::string>& failure() const { return failure_; }

    // Where a point in the given space lands on the screen (pixels, origin bottom-left).
    static glm::vec2 ToScreen(glm::vec2 point, ScriptSpace space);
    // Screen centre of the active object called `name`: its UI rect, or its position seen by the main
    // camera. Nothing when there is no such object.
    static std::optional<glm::vec2> FindTargetOnScreen(const std::string& name);

private:
    void Run(const ScriptStep& step, std::vector<std::string>& screenshots);

    InputScript script_;
    std::size_t next_ = 0;
    std::optional<glm::vec2> pendingRelease_;
    std::optional<Key> pendingKeyUp_;
    glm::vec2 lastPoint_{0.0f};
    std::optional<std::string> failure_;
};

}  // namespace tt
