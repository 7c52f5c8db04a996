/*
 * Registers the two mini-game bots under their command-line names and adapts them to the driver,
 * which works in steps while the bots run as routines. The first Step creates the player
 * component; later ones let the common screens go first and otherwise pass on the player's
 * progress and finished flags.
 */
#include "game/minigames/autoplay/minigame_autoplay.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/scene_manager.h"
#include "game/autoplay/autoplay_registry.h"
#include "game/autoplay/common_screens.h"
#include "game/minigames/autoplay/graft_bot.h"
#include "game/minigames/autoplay/quiz_bot.h"

namespace game {

namespace {

// The driver's bot: answers the common screens, starts the mini-game bot on its own object (its
// routines need one) and reports its progress and end.
template <class Player>
class MiniGameAutoplay : public autoplay::Bot {
public:
    explicit MiniGameAutoplay(int levels) : levels_(levels) {}

    void Step(autoplay::Context& context) override {
        if (!player_) Start(context);
        // Returning early loses nothing: the player's progress flag stays raised until
        // TakeProgress clears it, and its finished flag stays set.
        if (common_.Answer(context)) return;
        if (MiniGameBot* player = player_.Get()) {
            if (player->TakeProgress()) context.Progress();
            if (player->finished()) context.Finish();
        }
    }
    std::string Describe() const override { return player_ ? player_->doing() : "starting"; }

private:
    void Start(autoplay::Context& context) {
        tt::GameObject& object = tt::Engine::Current().scenes().activeScene().CreateObject("MiniGameBot");
        // The player's object has to outlive scene loads, since its routines run on it.
        tt::DontDestroyOnLoad(object);
        auto* player = object.AddComponent<Player>();
        // Both fields must be set before the player's Start, whose routine counts levels and
        // touches through the finger.
        player->levelsToWin = levels_;
        player->finger = &context.finger();
        player_ = player;
    }

    int levels_;
    tt::Handle<MiniGameBot> player_;
    autoplay::CommonScreens common_;
};

template <class Player>
std::unique_ptr<autoplay::Bot> Make(const std::string& argument, std::string& error) {
    const auto levels = autoplay::CountArgument(argument, 1, error);
    if (!levels) return nullptr;
    return std::make_unique<MiniGameAutoplay<Player>>(*levels);
}

// The bools only give the registration calls a place to run during static initialisation; their
// values are not read here.
const bool graftRegistered = autoplay::RegisterBot("graft", Make<GraftBot>);
const bool quizRegistered = autoplay::RegisterBot("quiz", Make<QuizBot>);

}  // namespace

}  // namespace game
