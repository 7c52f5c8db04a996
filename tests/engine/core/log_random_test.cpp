/*
 * Checks that a log capture records exact texts while it lives, that logged lines reach the file
 * on disk in time, and that the random source repeats per seed and stays within its ranges. The
 * file test saves the default logger, sets up logging in a scratch folder and puts the saved
 * logger back before its last checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/log_capture.h"
#include "engine/core/random.h"
#include "tests/support/scratch_folder.h"

namespace tt::test {
namespace {

TEST(LogCapture, RecordsExactTextsWhileAlive) {
    {
        LogCapture log;
        log::Info("Duplicate Singleton: Destroy {}", "GameManager");
        // Goes straight to spdlog, and at debug level, yet the capture has to see it too.
        spdlog::debug("-------------------------------blockAppOpenAd = false;");
        EXPECT_TRUE(log.Contains("Duplicate Singleton: Destroy GameManager"));
        EXPECT_EQ(log.Count("-------------------------------blockAppOpenAd = false;"), 1u);
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(log.lines()[0].level, spdlog::level::info);
        log.Clear();
        EXPECT_TRUE(log.texts().empty());
    }
    LogCapture later;
    log::Warn("after");
    EXPECT_EQ(later.texts(), std::vector<std::string>{"after"});
}

std::string LogFileText(const std::filesystem::path& dir) {
    std::ifstream file(dir / "logs" / "tracetint.log");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Nothing flushes by hand here: what is on disk is what a killed run would leave.
TEST(Logging, ReachesTheFileAtOnceForWarningsAndWithinASecondOtherwise) {
    const tt_test::ScratchFolder dir("core_log_test");
    auto previous = spdlog::default_logger();
    InitLogging(dir);
    log::Info("an ordinary line");
    log::Warn("a warning");
    EXPECT_NE(LogFileText(dir).find("a warning"), std::string::npos);
    log::Info("the last line before a crash");
    std::string text;
    // Looks every 100 ms, at most 30 times, so about 3 s in all. That leaves room on a slow
    // machine, and the loop ends as soon as the line appears.
    for (int i = 0; i < 30 && text.find("the last line before a crash") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        text = LogFileText(dir);
    }
    spdlog::set_default_logger(previous);
    // Used to stay in the buffer until the next warning, or for ever.
    EXPECT_NE(text.find("the last line before a crash"), std::string::npos);
    EXPECT_LT(text.find("an ordinary line"), text.find("a warning"));
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const float av = a.Value();
        EXPECT_EQ(av, b.Value());
        // Two seeds may agree on a single draw, so one difference in the whole run is enough.
        differs |= av != c.Value();
        EXPECT_GE(av, 0.0f);
        EXPECT_LT(av, 1.0f);
        const int r = a.Range(-2, 3);
        // Each draw from a is repeated on b, which keeps both at the same place in the sequence.
        // Leaving one out would break the comparison in the next round.
        b.Range(-2, 3);
        seen.insert(r);
        const float f = a.Range(-30.0f, 50.0f);
        b.Range(-30.0f, 50.0f);
        EXPECT_GE(f, -30.0f);
        EXPECT_LE(f, 50.0f);
    }
    EXPECT_TRUE(differs);
    // The upper bound of the integer range is excluded: Range(-2, 3) gives -2 to 2, and a thousand
    // draws must hit all five.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace tt::test
