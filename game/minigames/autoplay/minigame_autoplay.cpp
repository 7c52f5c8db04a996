#include "game/minigames/autoplay/minigame_autoplay.h"

#include <CLI/CLI.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/minigames/autoplay/graft_bot.h"
#include "game/minigames/autoplay/quiz_bot.h"

namespace game {

namespace {
struct Mode {
    std::string game;
    int levels = 0;
};

Mode Parse(const std::string& mode) {
    const auto colon = mode.find(':');
    if (colon == std::string::npos) return {};
    return {mode.substr(0, colon), std::atoi(mode.c_str() + colon + 1)};
}

bool IsOurs(const Mode& mode) {
    return (mode.game == "graft" || mode.game == "quiz") && mode.levels > 0;
}
}  // namespace

void AddMiniGameAutoplayOption(CLI::App& cli, std::string& mode) {
    if (cli.get_option_no_throw("--autoplay")) return;
    cli.add_option("--autoplay", mode, "Let a bot play: graft:N or quiz:N (N levels, then exit 0)")
        ->check([](const std::string& value) {
            return IsOurs(Parse(value)) ? std::string() : std::string("expected graft:N or quiz:N");
        });
}

bool StartMiniGameAutoplay(tt::Engine& engine, const std::string& text) {
    const Mode mode = Parse(text);
    if (!IsOurs(mode)) return false;
    tt::GameObject& object = engine.scenes().activeScene().CreateObject("MiniGameBot");
    tt::DontDestroyOnLoad(object);
    MiniGameBot* bot = mode.game == "graft" ? static_cast<MiniGameBot*>(object.AddComponent<GraftBot>())
                                            : object.AddComponent<QuizBot>();
    bot->levelsToWin = mode.levels;
    return true;
}

int MiniGameAutoplayExitCode(int appExitCode) {
    return MiniGameBot::failed() ? MINIGAME_AUTOPLAY_FAILED : appExitCode;
}

}  // namespace game
