// What the game asks of the application as a whole: its version and opening a web page.
#pragma once

#include <functional>
#include <string>

namespace tt {

class Application {
public:
    // The version the build was made with (the CMake project version, e.g. "0.1.0").
    static std::string version();

    // Logs "Open URL <url>" and hands the address to the platform's opener, which the app shell
    // installs when there is a window (headless runs only log).
    static void OpenURL(const std::string& url);
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);
};

}  // namespace tt
