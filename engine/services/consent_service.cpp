/*
 * Answers consent requests after a configured latency and keeps the player's choice in the
 * preference store. Update has to succeed before ads can be requested or the required form is
 * shown; the privacy options form skips that check. Both form paths end in ShowForm, which takes a
 * preset answer or asks the presenter.
 */
#include "engine/services/consent_service.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/storage/player_prefs.h"

namespace tt {

ConsentService& ConsentService::Instance() {
    static ConsentService service;
    return service;
}

void ConsentService::Configure(ConsentSettings settings, RealTimeScheduler* scheduler, JsonLinesLog* log) {
    settings_ = std::move(settings);
    scheduler_ = scheduler;
    log_ = log;
    // A new configuration needs a new Update, while the stored choice survives.
    updated_ = false;
}

void ConsentService::Log(const char* kind, const std::string& name, const std::string& detail) {
    if (!log_) return;
    nlohmann::json line{
        {"t", scheduler_->Now()}, {"network", "consent"}, {kind, name}, {"consent", ChoiceText()}};
    if (!detail.empty()) line["detail"] = detail;
    log_->Append(line);
}

// Any other stored text counts as not asked yet.
std::optional<bool> ConsentService::Choice() const {
    const std::string stored = PlayerPrefs::GetString(CONSENT_CHOICE_KEY);
    if (stored == "accepted") return true;
    if (stored == "declined") return false;
    return std::nullopt;
}

std::string ConsentService::ChoiceText() const {
    const auto choice = Choice();
    return choice ? (*choice ? "accepted" : "declined") : "unknown";
}

bool ConsentService::CanRequestAds() const {
    // Having an answer is what matters, not which one: with a required form, "declined" also
    // returns true.
    return updated_ && (!settings_.required || Choice().has_value());
}

void ConsentService::Update(const ConsentRequestParameters& parameters, ErrorCallback onDone) {
    Log("call", "Update", parameters.tagForUnderAgeOfConsent ? "underAge" : "");
    scheduler_->After(settings_.latency, [this, onDone = std::move(onDone)] {
        if (!settings_.error.empty()) {
            Log("callback", "updateFailed", settings_.error);
            onDone(settings_.error);
            return;
        }
        updated_ = true;
        Log("callback", "updated");
        onDone(std::nullopt);
    });
}

void ConsentService::LoadAndShowConsentFormIfRequired(ErrorCallback onDone) {
    Log("call", "LoadAndShowConsentFormIfRequired");
    if (!updated_) {
        // Early results also go through the scheduler, so callers get their answer by the same
        // route as after a real form.
        scheduler_->After(0.0, [onDone = std::move(onDone)] { onDone("consent information not updated"); });
        return;
    }
    if (CanRequestAds()) {
        scheduler_->After(0.0, [onDone = std::move(onDone)] { onDone(std::nullopt); });
        return;
    }
    ShowForm(std::move(onDone));
}

void ConsentService::ShowPrivacyOptionsForm(ErrorCallback onDone) {
    Log("call", "ShowPrivacyOptionsForm");
    ShowForm(std::move(onDone));
}

void ConsentService::ShowForm(ErrorCallback onDone) {
    // Shared because both the answer lambda and the branch without a presenter need the one
    // callback.
    auto done = std::make_shared<ErrorCallback>(std::move(onDone));
    auto answer = [this, done](bool accepted) {
        formShowing_ = false;
        // Stored before the callback runs, so the caller already sees the new choice in Choice()
        // and CanRequestAds().
        PlayerPrefs::SetString(CONSENT_CHOICE_KEY, accepted ? "accepted" : "declined");
        PlayerPrefs::Save();
        Log("callback", "formDismissed");
        (*done)(std::nullopt);
    };
    // Mutable so that the answer can be moved out to the presenter.
    scheduler_->After(settings_.latency, [this, done, answer = std::move(answer)]() mutable {
        if (settings_.preset == "accept" || settings_.preset == "decline") {
            answer(settings_.preset == "accept");
            return;
        }
        if (!presenter_) {
            // Nothing can ask the player: leave the choice unset so the form comes back next time.
            Log("callback", "formUnavailable");
            (*done)("consent form unavailable");
            return;
        }
        Log("callback", "formShown");
        formShowing_ = true;
        presenter_->ShowConsentForm(std::move(answer));
    });
}

void ConsentService::Reset() {
    Log("call", "Reset");
    PlayerPrefs::DeleteKey(CONSENT_CHOICE_KEY);
    updated_ = false;
}

}  // namespace tt
