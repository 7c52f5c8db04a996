#pragma once
// Plays an InputScript into tt::Input, one frame at a time. Presses that need a release (click, key)
// release on the following frame; a drag or hold moves (or rests) its finger every frame until its
// seconds are over and lifts it then, and nothing else runs meanwhile.
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/input_script.h"

namespace tt {

class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script);

    // Injects every step due by `scriptTime` (seconds since the run began; the app shell passes the
    // frame's start plus half a frame). Names of screenshots to take after this frame is drawn are
    // appended to `screenshots`.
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

    // The point `fraction` (0..1) of the way along `path`, measured by length.
    static glm::vec2 PointAlong(const std::vector<glm::vec2>& path, float fraction);

private:
    // A drag or hold whose finger is down.
    struct Gesture {
        std::size_t step;  // index into the script's steps
        double startTime;
        std::size_t nextShot = 0;
    };

    void Run(const ScriptStep& step, double scriptTime, std::vector<std::string>& screenshots);
    // Moves or lifts the gesture's finger for this frame.
    void ContinueGesture(double scriptTime, std::vector<std::string>& screenshots);
    void TakeGestureShots(double elapsed, std::vector<std::string>& screenshots);

    InputScript script_;
    std::size_t next_ = 0;
    std::optional<glm::vec2> pendingRelease_;
    std::optional<Key> pendingKeyUp_;
    std::optional<Gesture> gesture_;
    glm::vec2 lastPoint_{0.0f};
    std::optional<std::string> failure_;
};

}  // namespace tt
