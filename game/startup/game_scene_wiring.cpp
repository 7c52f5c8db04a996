/*
 * Connects the game scene to the loading screen that came over from the boot scene, so the boot
 * scene must have been built first. It hands over the waits, registers the consent form as a
 * popup, holds banners back, and lastly builds the consent step, whose callback starts the first
 * loading.
 */
#include "game/startup/game_scene_wiring.h"

#include "engine/core/scene.h"
#include "game/ads/ad_services.h"
#include "game/ads/ads_manager_admob.h"
#include "game/ads/consent_popup.h"
#include "game/ui/screen_manager.h"
#include "game/startup/game_manager.h"
#include "game/startup/loading_controller.h"

namespace game {

void WireStartupIntoGameScene(tt::Scene& scene, LoadingSources sources) {
    LoadingController* loading = LoadingController::Instance();
    // An unset source overwrites any earlier predicate, which makes LoadingController skip that
    // wait.
    loading->isAllThumbnailLoaded = std::move(sources.isAllThumbnailLoaded);
    loading->isLevelDrawGroupLoaded = std::move(sources.isLevelDrawGroupLoaded);
    // The consent form is one of the screen manager's popups: modal, and back cannot dismiss it.
    ConsentPopup* consent = ConsentPopup::Instance();
    if (ScreenManager* screens = tt::FindObjectOfType<ScreenManager>(); screens && consent) {
        tt::Handle<ScreenManager> manager(screens);
        screens->RegisterPopup(PopupId::Consent, {.show = [consent] { consent->Display(); },
                                                  .close = [] { return false; },
                                                  .inputGate = consent->gameObject().GetComponentInChildren<tt::CanvasGroup>(true)});
        // The handle makes open answer false once the screen manager is destroyed, instead of
        // reaching into a dead object.
        consent->open = [manager] { return manager && manager->OpenPopup(PopupId::Consent); };
        consent->closed = [manager] {
            if (manager) manager->ForgetPopup(PopupId::Consent);
        };
    }
    // Banners stay hidden behind the first loading.
    if (AdsManagerAdmob* banners = AdsManagerAdmob::Instance())
        banners->isFirstLoadingCompleted = [] { return LoadingController::IsFirstLoadingCompleted; };
    BuildConsentStep(scene, [] {
        // Set before the loading starts, so the routine's consent wait passes at once.
        GameManager::isDoneConsent = true;
        LoadingController::Instance()->PlayFirstLoading(LoadingController::FIRST_LOADING_SECONDS);
    });
}

}  // namespace game
