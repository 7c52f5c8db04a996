#include "game/startup/game_scene_wiring.h"

#include "engine/core/scene.h"
#include "game/ads/ad_services.h"
#include "game/ads/ads_manager_admob.h"
#include "game/startup/game_manager.h"
#include "game/startup/loading_controller.h"

namespace game {

void WireStartupIntoGameScene(tt::Scene& scene, LoadingSources sources) {
    LoadingController* loading = LoadingController::Instance();
    loading->isAllThumbnailLoaded = std::move(sources.isAllThumbnailLoaded);
    loading->isLevelDrawGroupLoaded = std::move(sources.isLevelDrawGroupLoaded);
    // Banners stay hidden behind the first loading.
    if (AdsManagerAdmob* banners = AdsManagerAdmob::Instance())
        banners->isFirstLoadingCompleted = [] { return LoadingController::IsFirstLoadingCompleted; };
    BuildConsentStep(scene, [] {
        GameManager::isDoneConsent = true;
        LoadingController::Instance()->PlayFirstLoading(LoadingController::FIRST_LOADING_SECONDS);
    });
}

}  // namespace game
