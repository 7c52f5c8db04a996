// The local consent service: the operations of a consent SDK (update the consent information, can
// ads be requested, load and show the form if required, the privacy options form, reset). Its answers
// come after a latency on the main thread; whether a form is needed, an error and a preset answer come
// from the ads settings. The form itself is the game's popup (ConsentFormPresenter). The player's
// choice is kept in the preference store, as the SDK keeps it in its own storage.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/services/ad_settings.h"
#include "engine/services/json_lines_log.h"
#include "engine/services/real_time_scheduler.h"

namespace tt {

inline constexpr const char* CONSENT_CHOICE_KEY = "consent_choice";  // "accepted" / "declined"

class ConsentFormPresenter {
public:
    virtual ~ConsentFormPresenter() = default;
    // Shows the form; `onChoice(accepted)` runs once when the player answers.
    virtual void ShowConsentForm(std::function<void(bool accepted)> onChoice) = 0;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    bool debugGeography = false;
};

class ConsentService {
public:
    using ErrorCallback = std::function<void(std::optional<std::string> error)>;

    static ConsentService& Instance();

    void Configure(ConsentSettings settings, RealTimeScheduler* scheduler = &RealTimeScheduler::Main(),
                   JsonLinesLog* log = nullptr);
    void SetPresenter(ConsentFormPresenter* presenter) { presenter_ = presenter; }

    void Update(const ConsentRequestParameters& parameters, ErrorCallback onDone);
    // True once the player has answered, or when no form is required.
    bool CanRequestAds() const;
    void LoadAndShowConsentFormIfRequired(ErrorCallback onDone);
    void ShowPrivacyOptionsForm(ErrorCallback onDone);
    void Reset();
    // The stored answer: true accepted, false declined, none not asked yet.
    std::optional<bool> Choice() const;
    // True while the form waits for the player's answer.
    bool IsFormShowing() const { return formShowing_; }
    // "accepted", "declined" or "unknown".
    std::string ChoiceText() const;

private:
    void ShowForm(ErrorCallback onDone);
    void Log(const char* kind, const std::string& name, const std::string& detail = "");

    ConsentSettings settings_;
    RealTimeScheduler* scheduler_ = &RealTimeScheduler::Main();
    JsonLinesLog* log_ = nullptr;
    ConsentFormPresenter* presenter_ = nullptr;
    bool updated_ = false;
    bool formShowing_ = false;
};

}  // namespace tt
