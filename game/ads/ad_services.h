// Puts the ad, consent, connectivity and analytics services into a scene that survives scene loads:
// the local networks configured from the ads settings file, both ad channels, the curtain, the house
// ad and banner views, the consent popup, the connectivity watchdog and the analytics tracker. Call
// once, before the first scene, from main.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tt {
class Scene;
}

namespace game {

struct AdServicesOptions {
    std::string adsFile;   // --ads FILE; empty: content "services/ads.json" (or built-in defaults)
    bool offline = false;  // --offline: reachability forced off
    bool analyticsUnavailable = false;  // --analytics unavailable
};

void InstallAdServices(tt::Scene& scene, const AdServicesOptions& options);

// The consent step of the game scene: when the scene starts it settles consent, then starts the
// connectivity loop and both ad channels and runs `onConsentDone` (the rest of start-up).
void BuildConsentStep(tt::Scene& gameScene, std::function<void()> onConsentDone);

}  // namespace game
