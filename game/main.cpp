// tracetint: the game's executable. Parses the command line and runs the app shell on the game's scenes.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/app/app.h"
#include "engine/app/app_options.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_command.h"
#include "engine/storage/storage_paths.h"
#include "game/ads/ad_services.h"
#include "game/ads/ads_utility.h"
#include "game/audio/audio_master_mixer_volumes.h"
#include "game/autoplay/autoplay_driver.h"
#include "game/autoplay/autoplay_registry.h"
#include "game/core/core_services.h"
#include "game/scenes/scenes.h"

int main(int argc, char** argv) {
    CLI::App cli{"Trace & Tint: trace the outlines, then colour the picture."};
    tt::AppOptions options;
    tt::AddAppOptions(cli, options);
    game::CoreOptions coreOptions;
    cli.add_option("--remote-config", coreOptions.remoteConfigSource,
                   "Remote configuration source: a JSON file or an http(s) URL (none: offline)");
    cli.add_flag("--remote-config-throttled", coreOptions.simulateRemoteThrottling,
                 "Answer every remote configuration fetch as throttled");
    std::string firstScene = "game";
    cli.add_option("--scene", firstScene,
                   "First scene: game (default), demo (the engine demo) or coloring (coloring mode alone)")
        ->check(CLI::IsMember({"game", "demo", "coloring"}));
    game::AdServicesOptions adsOptions;
    cli.add_option("--ads", adsOptions.adsFile, "Ad networks and consent settings (JSON; see README \"Ads\")");
    cli.add_flag("--offline", adsOptions.offline, "Start with the network unreachable");
    std::string analytics = "available";
    cli.add_option("--analytics", analytics, "The analytics service: available or unavailable")
        ->check(CLI::IsMember({"available", "unavailable"}));
    bool grantRewards = false;
    cli.add_flag("--grant-rewards", grantRewards, "Every rewarded ad fills and pays its reward at once");
    std::string autoplayRequest;
    cli.add_option("--autoplay", autoplayRequest,
                   "Let a bot play through injected input, e.g. drawing:3; exit 0 when done, 4 when stuck");
    tt::PrefsCommand prefsCommand(cli);
    CLI11_PARSE(cli, argc, argv);

    // The coloring bot plays coloring mode's own scene, its picture list first.
    if (autoplayRequest.rfind("coloring", 0) == 0) firstScene = "coloring";
    std::unique_ptr<game::autoplay::Bot> bot;
    if (!autoplayRequest.empty()) {
        std::string error;
        bot = game::autoplay::CreateBot(autoplayRequest, error);
        if (!bot) {
            std::cerr << "tracetint: " << error << "\n";
            return 2;
        }
    }

    if (!options.dataDir.empty()) tt::SetDataDir(options.dataDir);
    // A missing content folder is not fatal: features that need content log and carry on.
    if (!options.contentDir.empty()) tt::SetContentRoot(options.contentDir);
    if (prefsCommand.WasChosen()) return prefsCommand.Run(std::cout, std::cerr);
    tt::InitLogging(tt::DataDir());
    spdlog::set_level(options.logLevel);

    game::AdsUtility::SetGrantRewards(grantRewards);
    // The start-up object initialises the remote configuration once analytics is ready.
    coreOptions.fetchRemoteConfigOnStart = firstScene != "game";
    game::AudioMasterMixerVolumes mixerVolumes;
    coreOptions.mixerVolumes = &mixerVolumes;
    const int exitCode = tt::RunApp(options, [&](tt::Engine& engine) {
        // Sound goes to the audio device (silent without one).
        tt::AudioEngine::SetCurrent(std::make_shared<tt::AudioEngine>(tt::CreateDefaultAudioBackend()));
        // The core services survive every scene load, so they go in before the first scene.
        game::InstallCoreServices(engine.scenes().activeScene(), coreOptions);
        adsOptions.analyticsUnavailable = analytics == "unavailable";
        game::InstallAdServices(engine.scenes().activeScene(), adsOptions);
        if (bot) game::autoplay::InstallAutoplay(engine.scenes().activeScene(), std::move(bot));
        game::SetUpScenes(engine, firstScene);
    });
    tt::AudioEngine::SetCurrent(nullptr);
    // A run that started a bot ends with the bot's verdict (unless the app itself failed).
    if (!autoplayRequest.empty() && exitCode == tt::EXIT_OK) return game::autoplay::AutoplayExitCode();
    return exitCode;
}
