#pragma once
// Device queries and switches: memory, screen, quality tier, vibration, running in background.
// On the desktop, vibration is a log line ("Vibrate 40 ms"); headless runs get fixed screen
// defaults. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

struct ScreenInfo {
    int width = 0;     // pixels
    int height = 0;    // pixels
    float dpi = 0.0f;  // dots per inch
};

class Device {
public:
    // Portrait phone defaults used when no display can be queried.
    static constexpr ScreenInfo HEADLESS_SCREEN{1080, 1920, 420.0f};
    static constexpr std::int64_t DEFAULT_VIBRATION_MS = 40;

    // Total system memory in MB from /proc/meminfo, 0 when it cannot be read.
    static int SystemMemorySizeMB();
    // "MemTotal:  16314568 kB" style text → MB; nothing when there is no MemTotal line.
    static std::optional<int> ParseMemTotalMB(std::string_view meminfo);

    // The first display's size and density when SDL's video is up with a display, else the
    // headless defaults (or the values given to SetScreenOverride).
    static ScreenInfo Screen();
    static void SetScreenOverride(std::optional<ScreenInfo> screen);

    // Quality tiers by index, 0 = lowest. Changes are logged.
    static int QualityLevel();
    static void SetQualityLevel(int level);
    static int QualityLevelCount();
    static std::string_view QualityLevelName(int level);

    static void Vibrate(std::int64_t milliseconds = DEFAULT_VIBRATION_MS);

    static bool runInBackground();
    static void SetRunInBackground(bool run);
};

}  // namespace tt
