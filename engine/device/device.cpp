/*
 * Answers questions about memory, screen and quality tier, and keeps the few settings that can
 * change at run time. Those settings live in one function-local static reached through State(), so
 * a setter's value is what the next getter returns. Memory and screen are queried afresh on each
 * call. Both go through a chain of sources: /proc/meminfo then SDL for memory; the override, SDL's
 * first display, then fixed defaults for the screen.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace tt {

namespace {

constexpr std::array<std::string_view, 3> QUALITY_NAMES{"Low", "Medium", "High"};

struct DeviceState {
    // Starts at the highest tier, index 2 with three names. It must stay a valid index into
    // QUALITY_NAMES.
    int qualityLevel = static_cast<int>(QUALITY_NAMES.size()) - 1;
    bool runInBackground = false;
    std::optional<ScreenInfo> screenOverride;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

}  // namespace

std::optional<int> Device::ParseMemTotalMB(std::string_view meminfo) {
    constexpr std::string_view KEY = "MemTotal:";
    for (std::size_t at = 0; at < meminfo.size();) {
        // find gives npos when the last line has no newline; min turns that into the text's end,
        // and the next `at` then ends the loop.
        const std::size_t end = std::min(meminfo.find('\n', at), meminfo.size());
        std::string_view line = meminfo.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(KEY)) continue;
        line.remove_prefix(KEY.size());
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        std::int64_t kilobytes = 0;
        // Parsing stops at the first non-digit, so the unit after the number is ignored: 16314568
        // gives 15932 MB.
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        if (ec != std::errc() || kilobytes < 0) return std::nullopt;
        return static_cast<int>(kilobytes / 1024);
    }
    return std::nullopt;
}

int Device::SystemMemorySizeMB() {
    std::ifstream file("/proc/meminfo");
    std::stringstream text;
    text << file.rdbuf();
    if (auto mb = ParseMemTotalMB(text.str())) return *mb;
    // Not Linux, or no /proc: SDL knows the size on every platform.
    return std::max(SDL_GetSystemRAM(), 0);
}

ScreenInfo Device::Screen() {
    if (State().screenOverride) return *State().screenOverride;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumVideoDisplays() > 0) {
        SDL_DisplayMode mode;
        float dpi = 0;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            // An unknown density replaces only the dpi; the real width and height are kept.
            if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = HEADLESS_SCREEN.dpi;
            return {mode.w, mode.h, dpi};
        }
    }
    return HEADLESS_SCREEN;
}

void Device::SetScreenOverride(std::optional<ScreenInfo> screen) {
    State().screenOverride = screen;
}

int Device::QualityLevel() {
    return State().qualityLevel;
}

int Device::QualityLevelCount() {
    return static_cast<int>(QUALITY_NAMES.size());
}

std::string_view Device::QualityLevelName(int level) {
    return level >= 0 && level < QualityLevelCount() ? QUALITY_NAMES[level] : std::string_view();
}

void Device::SetQualityLevel(int level) {
    // Out-of-range levels are pulled in rather than rejected: 7 becomes 2, -1 becomes 0.
    const int clamped = std::clamp(level, 0, QualityLevelCount() - 1);
    State().qualityLevel = clamped;
    spdlog::info("Quality level {} ({})", clamped, QualityLevelName(clamped));
}

void Device::Vibrate(std::int64_t milliseconds) {
    spdlog::info("Vibrate {} ms", milliseconds);
}

bool Device::runInBackground() {
    return State().runInBackground;
}

void Device::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

}  // namespace tt
