/*
 * Builds one spdlog logger named "tt" that writes to the console and, if it can be opened, to a
 * rotating file, then installs it as the default logger, through which the rest of the program
 * logs.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <chrono>
#include <system_error>
#include <vector>

namespace tt {

void InitLogging(const std::filesystem::path& dataDir) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stdout_color_sink_mt>());
    // A file failure is held here because the new logger does not exist yet; the text is logged at
    // the end, once the console sink is installed.
    std::string fileProblem;
    try {
        const auto folder = dataDir / "logs";
        std::filesystem::create_directories(folder);
        sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            (folder / "tracetint.log").string(), 1024 * 1024, 3));
    } catch (const std::exception& e) {
        fileProblem = e.what();
    }
    auto logger = std::make_shared<spdlog::logger>("tt", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    // A killed or crashed run keeps its last lines: warnings are written at once, the rest within a
    // second.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    spdlog::flush_every(std::chrono::seconds(1));
    if (!fileProblem.empty()) spdlog::warn("Logging to the console only: {}", fileProblem);
}

}  // namespace tt
