#pragma once
// What a run of the game was asked to do, from the command line (see AddAppOptions).
#include <spdlog/common.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace CLI {
class App;
}

namespace tt {

struct AppOptions {
    bool headless = false;
    int frames = 0;        // > 0: quit after this many frames
    double fixedDt = 0.0;  // > 0: every frame advances exactly this much (headless default 1/60)
    std::optional<std::uint64_t> seed;
    std::string scriptFile;
    std::string screenshotDir;  // default: <data dir>/screenshots
    std::string dataDir;
    std::string contentDir;
    spdlog::level::level_enum logLevel = spdlog::level::info;
    std::pair<int, int> windowSize{540, 960};  // a phone's 9:16; small sizes make profiling runs cheap

    double frameStep() const { return fixedDt > 0.0 ? fixedDt : (headless ? 1.0 / 60.0 : 0.0); }
};

// Registers --headless, --frames, --fixed-dt, --seed, --script, --screenshot-dir, --data-dir,
// --content-dir, --window-size and --log-level on `cli`, writing into `options`.
void AddAppOptions(CLI::App& cli, AppOptions& options);

}  // namespace tt
