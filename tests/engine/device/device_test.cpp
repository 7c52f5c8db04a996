/*
 * Checks the device queries that work without a window: memory parsing, the screen fallback,
 * quality clamping and the vibration log. The screen override and quality level are static state
 * shared between tests.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"

namespace {

TEST(Device, ParsesMemTotal) {
    // The result is whole megabytes, rounded down: 16314568 / 1024 = 15932.2 gives 15932. A
    // missing or non-numeric entry gives nullopt.
    EXPECT_EQ(tt::Device::ParseMemTotalMB("MemFree: 10 kB\nMemTotal:       16314568 kB\n"), 15932);
    EXPECT_EQ(tt::Device::ParseMemTotalMB("MemTotal: 2048 kB"), 2);
    EXPECT_EQ(tt::Device::ParseMemTotalMB("MemFree: 10 kB\n"), std::nullopt);
    EXPECT_EQ(tt::Device::ParseMemTotalMB("MemTotal: lots\n"), std::nullopt);
    EXPECT_GT(tt::Device::SystemMemorySizeMB(), 0);
}

TEST(Device, ScreenFallsBackToTheHeadlessDefaultsAndHonoursAnOverride) {
    const auto screen = tt::Device::Screen();  // no video initialised here
    EXPECT_EQ(screen.width, tt::Device::HEADLESS_SCREEN.width);
    EXPECT_EQ(screen.height, tt::Device::HEADLESS_SCREEN.height);
    tt::Device::SetScreenOverride(tt::ScreenInfo{800, 600, 96});
    EXPECT_EQ(tt::Device::Screen().dpi, 96);
    // Clearing the override keeps the 800x600 screen from leaking into later tests.
    tt::Device::SetScreenOverride(std::nullopt);
}

TEST(Device, QualityLevelIsClampedToTheTiers) {
    const int count = tt::Device::QualityLevelCount();
    tt::Device::SetQualityLevel(-3);
    EXPECT_EQ(tt::Device::QualityLevel(), 0);
    // Valid levels run from 0 to count - 1.
    tt::Device::SetQualityLevel(count + 5);
    EXPECT_EQ(tt::Device::QualityLevel(), count - 1);
    EXPECT_EQ(tt::Device::QualityLevelName(count), "");
}

TEST(Device, VibrationIsLogged) {
    tt::LogCapture log;
    tt::Device::Vibrate(25);
    EXPECT_TRUE(log.Contains("Vibrate 25 ms"));
}

}  // namespace
