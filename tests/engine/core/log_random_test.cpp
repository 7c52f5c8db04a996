#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/core/log_capture.h"
#include "engine/core/random.h"

namespace tt::test {
namespace {

TEST(LogCapture, RecordsExactTextsWhileAlive) {
    {
        LogCapture log;
        log::Info("Duplicate Singleton: Destroy {}", "GameManager");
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

TEST(Logging, WritesToTheDataFolder) {
    const auto dir = std::filesystem::path(TT_BINARY_DIR) / "core_log_test";
    std::filesystem::remove_all(dir);
    auto previous = spdlog::default_logger();
    InitLogging(dir);
    log::Error("written to file");
    spdlog::default_logger()->flush();
    spdlog::set_default_logger(previous);

    std::ifstream file(dir / "logs" / "tracetint.log");
    std::string line;
    std::getline(file, line);
    EXPECT_NE(line.find("written to file"), std::string::npos);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const float av = a.Value();
        EXPECT_EQ(av, b.Value());
        differs |= av != c.Value();
        EXPECT_GE(av, 0.0f);
        EXPECT_LT(av, 1.0f);
        const int r = a.Range(-2, 3);
        b.Range(-2, 3);
        seen.insert(r);
        const float f = a.Range(-30.0f, 50.0f);
        b.Range(-30.0f, 50.0f);
        EXPECT_GE(f, -30.0f);
        EXPECT_LE(f, 50.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace tt::test
