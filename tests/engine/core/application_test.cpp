/*
 * Checks that the version string holds only digits and dots, and that opening an address logs it
 * and then passes it to a replaceable opener callback. The opener is static state, so the test
 * that sets one also clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log_capture.h"

namespace tt {
namespace {

TEST(Application, VersionIsTheProjectVersion) {
    const std::string version = Application::version();
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
}

TEST(Application, OpenUrlLogsAndHandsTheAddressToThePlatform) {
    LogCapture log;
    Application::OpenURL("market://details?id=x");  // no opener: only logged
    EXPECT_TRUE(log.Contains("Open URL market://details?id=x"));

    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return false;
    });
    Application::OpenURL("https://example.org/a");
    // The opener's lambda refers to the local vector, so it must not stay installed after this
    // test ends.
    Application::SetUrlOpener({});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a"}));
    EXPECT_TRUE(log.Contains("Could not open https://example.org/a"));
}

}  // namespace
}  // namespace tt
