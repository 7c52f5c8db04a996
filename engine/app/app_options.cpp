/*
 * Declares the command-line options and ties them to the fields of AppOptions. Parsing the
 * CLI::App later writes the values, so the options object must outlive that parse. Range and file
 * checks reject bad input there, before RunApp sees it.
 */
#include "engine/app/app_options.h"

#include <CLI/CLI.hpp>
#include <limits>
#include <map>
#include <vector>

namespace tt {

void AddAppOptions(CLI::App& cli, AppOptions& options) {
    cli.add_flag("--headless", options.headless, "Run without a window (offscreen GL)");
    // 0 is accepted and means no limit.
    cli.add_option("--frames", options.frames, "Quit after N frames")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    // 0 counts as not given: frameStep() then falls back to its default.
    cli.add_option("--fixed-dt", options.fixedDt, "Seconds per frame (default 1/60 when headless)")
        ->check(CLI::Range(0.0, 1.0));
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers (default: a new one, logged)");
    // Checks only that the file exists; its contents are parsed in RunApp.
    cli.add_option("--script", options.scriptFile, "JSON list of timed input steps (see README, Scripts)")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot-dir", options.screenshotDir, "Folder for the script's screenshots");
    cli.add_option("--data-dir", options.dataDir, "Writable data folder");
    cli.add_option("--content-dir", options.contentDir, "Read-only content folder");
    // The delimiter splits 540x960 into 540 and 960, and expected(2) makes both indices valid. The
    // range applies to each number separately.
    cli.add_option_function<std::vector<int>>(
           "--window-size",
           [&options](const std::vector<int>& size) { options.windowSize = {size[0], size[1]}; },
           "Window (or offscreen) size in pixels, e.g. 540x960")
        ->expected(2)
        ->delimiter('x')
        ->check(CLI::Range(64, 8192));
    // Levels missing from this map, such as critical and off, are rejected.
    const std::map<std::string, spdlog::level::level_enum> levels{{"trace", spdlog::level::trace},
                                                                  {"debug", spdlog::level::debug},
                                                                  {"info", spdlog::level::info},
                                                                  {"warn", spdlog::level::warn},
                                                                  {"error", spdlog::level::err}};
    cli.add_option("--log-level", options.logLevel, "Least important log lines shown")
        ->transform(CLI::CheckedTransformer(levels))
        ->option_text("trace|debug|info|warn|error (default info)");
}

}  // namespace tt
