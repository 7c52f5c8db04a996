// The consent step of start-up. When the game scene starts it gathers the player's consent (unless
// offline or already given), then releases the rest of start-up: the connectivity loop, both ad
// channels and the first loading screen (onConsentDone). The player's real choice is stored: a decline
// keeps hasGivenConsent false, an error leaves it unset so the form returns next launch, and the step
// gives up after GIVE_UP_SECONDS and goes on as "not given". A decline still goes on into the game.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace game {

class ConsentController : public tt::Component {
public:
    static constexpr double GIVE_UP_SECONDS = 10.0;

    // Runs once when the step settles: the start-up flow marks consent done and starts the first loading.
    std::function<void()> onConsentDone;

    void Start() override;

    void GatherConsent(std::function<void(std::optional<std::string>)> onComplete);
    // For the privacy button in settings: shows the form again and stores the new answer.
    static void ShowPrivacyOptionsForm(std::function<void(std::optional<std::string>)> onComplete);
    static void ResetConsentInformation();
    static bool CanRequestAds();

private:
    void Continue(std::optional<std::string> error);

    bool continued_ = false;
};

}  // namespace game
