/*
 * Sends web addresses to one process-wide opener that can be replaced at run time; with none
 * installed, a request ends at its log line.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"

namespace tt {

namespace {
// A function-local static is built on first use, so the opener can be set even during static
// initialisation.
Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}
}  // namespace

std::string Application::version() { return TT_APP_VERSION; }

void Application::OpenURL(const std::string& url) {
    log::Info("Open URL {}", url);
    if (const UrlOpener& opener = Opener(); opener && !opener(url)) log::Warn("Could not open {}", url);
}

void Application::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

}  // namespace tt
