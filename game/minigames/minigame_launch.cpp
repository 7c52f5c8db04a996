/*
 * Turns command-line choices into a scene that holds the mini-games. AddMiniGameOptions binds the
 * options to a MiniGameLaunch; once they are parsed, SetUpMiniGameScene reduces it to a Choice,
 * registers a builder that carries it and loads the scene. The builder makes camera, canvas and
 * event system, then both game pages, and last a bot if levels were asked for.
 */
#include "game/minigames/minigame_launch.h"

#include <CLI/CLI.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_build.h"
#include "game/minigames/autoplay/graft_bot.h"
#include "game/minigames/autoplay/quiz_bot.h"
#include "game/minigames/minigame_widgets.h"
#include "game/minigames/minigames.h"

namespace game {

namespace {
constexpr int MINIGAME_SCENE = 90;

struct Choice {
    std::string game;
    int levels = 0;
};

// An autoplay value with a colon overrides the page: page "quiz" with autoplay "graft:3" gives
// game graft and 3 levels. Without a colon the page is kept and levels stay 0, which means no bot.
Choice Parse(const MiniGameLaunch& launch) {
    Choice choice{launch.page, 0};
    if (const auto colon = launch.autoplay.find(':'); colon != std::string::npos) {
        choice.game = launch.autoplay.substr(0, colon);
        choice.levels = std::max(1, std::atoi(launch.autoplay.c_str() + colon + 1));
    }
    return choice;
}

void BuildScene(tt::Scene& scene, const Choice& choice) {
    using namespace tt::ui;
    tt::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<tt::Camera>()->backgroundColor = tt::ColorFromHex("#F3FAFF");
    tt::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<tt::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<tt::EventSystem>();
    BuildBackdrop(scene, canvasObject.transform(), "#CBE9FF", "#FFE6F3");
    // The page area the main menu gives a mode: between its title and its tab bar.
    auto& graft = BuildRect(scene, canvasObject.transform(), "GraftRoot", Stretch({0, 330, 0, 300}));
    auto& quiz = BuildRect(scene, canvasObject.transform(), "QuizRoot", Stretch({0, 330, 0, 300}));
    // Both pages are built below whatever was chosen; the other one sits under an inactive root.
    graft.gameObject().SetActive(choice.game == "graft");
    quiz.gameObject().SetActive(choice.game == "quiz");
    BuildMiniGames(scene, graft.transform(), quiz.transform());
    if (choice.levels > 0) {
        tt::GameObject& bot = scene.CreateObject("MiniGameBot");
        // The cast names the common base, since the conditional cannot find it from two sibling
        // pointer types.
        MiniGameBot* player = choice.game == "graft" ? static_cast<MiniGameBot*>(bot.AddComponent<GraftBot>())
                                                     : bot.AddComponent<QuizBot>();
        player->levelsToWin = choice.levels;
    }
}
}  // namespace

void AddMiniGameOptions(CLI::App& cli, MiniGameLaunch& launch) {
    cli.add_option("--minigame", launch.page, "Open a mini-game page: graft or quiz")
        ->check(CLI::IsMember({"graft", "quiz"}));
    // The game's own autoplay takes this option once it exists.
    if (!cli.get_option_no_throw("--autoplay")) {
        // CLI11 throws when an option name is added twice, hence the lookup first. If the option
        // is already there, launch.autoplay is not bound here.
        cli.add_option("--autoplay", launch.autoplay,
                       "Let a bot play: graft:N or quiz:N (N levels, then exit 0)")
            ->check([](const std::string& value) {
                // atoi gives 0 for "quiz:", "quiz:0" and "quiz:abc", so all three are refused. An
                // empty result tells CLI11 that the value is valid.
                const bool ok = (value.starts_with("graft:") || value.starts_with("quiz:")) &&
                                std::atoi(value.c_str() + value.find(':') + 1) > 0;
                return ok ? std::string() : std::string("expected graft:N or quiz:N");
            });
    }
}

bool SetUpMiniGameScene(tt::Engine& engine, const MiniGameLaunch& launch) {
    const Choice choice = Parse(launch);
    if (choice.game.empty()) return false;
    // The builder holds its own copy of the choice, so it does not depend on this function's local
    // still being alive.
    engine.scenes().Register(MINIGAME_SCENE, "MiniGames",
                             [choice](tt::Scene& scene) { BuildScene(scene, choice); });
    engine.scenes().LoadScene(MINIGAME_SCENE);
    return true;
}

}  // namespace game
