#pragma once
// Logging through spdlog's default logger. The app calls InitLogging once; everything else logs with
// tt::log::Info/Warn/Error/Debug (or spdlog directly). Messages are written exactly as given: the
// sinks add time and level around them, never inside the captured text.

#include <spdlog/spdlog.h>

#include <filesystem>
#include <utility>

namespace tt {

// Console sink plus a rotating file "tracetint.log" (1 MiB x 3) in `dataDir`/logs. A folder that
// cannot be created leaves console logging only (and says so on the console). Warnings and errors
// reach the file at once, other lines within a second.
void InitLogging(const std::filesystem::path& dataDir);

namespace log {
template <class... Args>
void Debug(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::debug(format, std::forward<Args>(args)...);
}
template <class... Args>
void Info(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::info(format, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::warn(format, std::forward<Args>(args)...);
}
template <class... Args>
void Error(spdlog::format_string_t<Args...> format, Args&&... args) {
    spdlog::error(format, std::forward<Args>(args)...);
}
}  // namespace log

}  // namespace tt
