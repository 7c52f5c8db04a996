/*
 * Settles the ad consent step and then starts the parts of the game that wait for it. Start either
 * goes straight to Continue or passes through GatherConsent, whose callback leads there too.
 * GatherConsent can end by timeout, update error, no form needed or form result, and all of these
 * share one completion that runs once. The static methods work directly on the consent service,
 * and the privacy form also writes the stored answer.
 */
#include "game/ads/consent_controller.h"

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/services/consent_service.h"
#include "engine/services/reachability.h"
#include "engine/services/real_time_scheduler.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_manager_admob.h"
#include "game/ads/internet_connection_manager.h"
#include "game/core/user_data.h"

namespace game {

void ConsentController::Start() {
    if (!tt::Reachability::IsReachable() || UserData::Current().hasGivenConsent) {
        Continue(std::nullopt);
        return;
    }
    // The scene may be gone by the time consent settles (a reload): then nothing continues here.
    tt::Handle<ConsentController> self(this);
    GatherConsent([self](std::optional<std::string> error) {
        if (self) self->Continue(std::move(error));
    });
}

void ConsentController::GatherConsent(std::function<void(std::optional<std::string>)> onComplete) {
    tt::log::Info("Gathering consent...");
    // The timer and the service callbacks each hold a copy of finish, so the completion sits in
    // shared storage. With separate copies each could run it once.
    auto done = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(onComplete));
    auto finish = [done](std::optional<std::string> error) {
        // The exchange empties the shared slot before the call, so the first outcome wins and
        // later ones do nothing. An empty onComplete passes through harmlessly as well.
        if (auto complete = std::exchange(*done, nullptr)) complete(std::move(error));
    };
    auto& service = tt::ConsentService::Instance();
    // A consent service that never answers must not hold the game at the loading screen. A form on
    // screen is the player reading: their answer ends the step.
    tt::RealTimeScheduler::Main().After(GIVE_UP_SECONDS, [finish, &service] {
        // This is checked a single time, at 10 seconds. If the form is up then, no second timeout
        // follows and the form's own result has to finish the step.
        if (!service.IsFormShowing()) finish(std::string("consent timed out"));
    });
    service.Update(
        {.tagForUnderAgeOfConsent = false, .debugGeography = false},
        [finish, &service](std::optional<std::string> error) {
            if (error) {
                tt::log::Warn("ConsentInformation.Update_ERROR");
                finish(error);
                return;
            }
            if (service.CanRequestAds()) {
                tt::log::Info("ConsentInformation.Update_CanRequestAds");
                finish(std::nullopt);
                return;
            }
            service.LoadAndShowConsentFormIfRequired([finish](std::optional<std::string> formError) {
                if (formError) {
                    tt::log::Warn("ConsentForm.LoadAndShowConsentFormIfRequired_ERROR");
                    finish(formError);
                    return;
                }
                tt::log::Info("ConsentForm.LoadAndShowConsentFormIfRequired_COMPLETE");
                finish(std::nullopt);
            });
        });
}

void ConsentController::Continue(std::optional<std::string> error) {
    if (continued_) return;
    // Set before the calls below, so a callback that leads back here cannot start everything
    // twice.
    continued_ = true;
    // Each of the three managers may be absent and is then skipped. onConsentDone runs before the
    // answer is stored below, so its handler still sees the old hasGivenConsent.
    if (auto* watchdog = InternetConnectionManager::Instance()) watchdog->StartCheckInternetLoop();
    if (auto* mediation = AdManager::Instance()) mediation->Initialize();
    if (auto* second = AdsManagerAdmob::Instance()) second->Initialize();
    if (onConsentDone) onConsentDone();

    UserData& user = UserData::Current();
    // Reachability is asked again here. When offline, the stored record is left untouched.
    if (!user.hasGivenConsent && tt::Reachability::IsReachable()) {
        // Given only when the step ended cleanly and the player did not decline.
        const std::optional<bool> choice = tt::ConsentService::Instance().Choice();
        // A clean end with no recorded choice counts as given, a choice of false as not given. Any
        // error, such as the timeout, gives false whatever the choice.
        user.hasGivenConsent = !error && choice.value_or(true);
        if (error) tt::log::Warn("Consent not settled: {}", *error);
        UserData::Save();
    }
}

void ConsentController::ShowPrivacyOptionsForm(std::function<void(std::optional<std::string>)> onComplete) {
    tt::log::Info("Showing privacy options form.");
    tt::ConsentService::Instance().ShowPrivacyOptionsForm(
        [onComplete = std::move(onComplete)](std::optional<std::string> error) {
            if (!error) {
                // Here a missing choice counts as false, unlike in Continue. On an error the
                // stored answer stays as it was, and saving comes first so that onComplete sees
                // the new value.
                UserData::Current().hasGivenConsent = tt::ConsentService::Instance().Choice().value_or(false);
                UserData::Save();
            }
            if (onComplete) onComplete(std::move(error));
        });
}

void ConsentController::ResetConsentInformation() {
    tt::ConsentService::Instance().Reset();
}

bool ConsentController::CanRequestAds() {
    return tt::ConsentService::Instance().CanRequestAds();
}

}  // namespace game
