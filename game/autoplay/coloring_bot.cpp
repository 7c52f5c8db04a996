// coloring:N: plays coloring pictures 1..N in coloring mode's own scene (how it colours:
// game/coloring/mode/coloring_autoplay.h); the driver watches its progress.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "game/autoplay/autoplay_registry.h"
#include "game/coloring/flow/game_controller.h"
#include "game/coloring/mode/coloring_autoplay.h"

namespace game::autoplay {
namespace {

// Hands the playing to a ColoringAutoplay component and translates its counters into Progress and
// Finish for the driver. The context's finger is not used here.
class ColoringBot : public Bot {
public:
    explicit ColoringBot(int pictures) : pictures_(pictures) {}

    void Step(Context& context) override {
        if (!player_) {
            // No progress is reported while waiting, so a scene that does not come up ends as a
            // stuck run.
            if (!GameController::Instance()) return;  // the scene is not up yet
            auto* player = tt::GameObject::Create("ColoringAutoplay").AddComponent<ColoringAutoplay>();
            player->pictures = pictures_;
            player_ = player;
        }
        // Compares for any difference, so a counter that changes by several between two frames
        // still gives one progress report.
        if (player_->ProgressCount() != seen_) {
            seen_ = player_->ProgressCount();
            context.Progress();
        }
        if (player_->Finished()) context.Finish();
    }
    std::string Describe() const override { return "coloring, " + std::to_string(pictures_) + " pictures"; }

private:
    int pictures_;
    tt::Handle<ColoringAutoplay> player_;
    int seen_ = 0;
};

std::unique_ptr<Bot> MakeColoringBot(const std::string& argument, std::string& error) {
    // "coloring" alone plays one picture; "coloring:0" is refused with an error.
    const auto pictures = CountArgument(argument, 1, error);
    if (!pictures) return nullptr;
    return std::make_unique<ColoringBot>(*pictures);
}

// Initializing this constant is what adds the mode to the registry.
const bool registered = RegisterBot("coloring", MakeColoringBot);

}  // namespace
}  // namespace game::autoplay
