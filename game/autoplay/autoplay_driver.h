#pragma once
// Runs a bot once per frame, watches that the game keeps moving (no progress for 30 s of game
// time is a stuck run), and ends the run: exit code 0 when the bot finished, 4 when stuck.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "game/autoplay/autoplay_bot.h"

namespace game::autoplay {

inline constexpr int EXIT_STUCK = 4;
inline constexpr float STUCK_SECONDS = 30.0f;

class AutoplayDriver : public tt::Component {
public:
    std::unique_ptr<Bot> bot;

    void Update() override;

    // The run's result once the bot finished or got stuck; nothing while it plays.
    static std::optional<int> Result() { return result_; }
    static void ResetResult() { result_.reset(); }

private:
    void End(int exitCode);

    Finger finger_;
    float lastProgress_ = 0.0f;
    bool started_ = false;
    static inline std::optional<int> result_;
};

// Puts the driver into `scene` (kept across scene loads).
AutoplayDriver& InstallAutoplay(tt::Scene& scene, std::unique_ptr<Bot> bot);

// The exit code of a run that had `--autoplay`: the bot's result, or EXIT_STUCK (with a message)
// when the run ended before the bot finished.
int AutoplayExitCode();

}  // namespace game::autoplay
