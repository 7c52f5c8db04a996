#include "game/startup/game_scene_wiring.h"

#include "engine/core/scene.h"
#include "game/startup/first_loading_starter.h"
#include "game/startup/loading_controller.h"

namespace game {

void WireStartupIntoGameScene(tt::Scene& scene, LoadingSources sources) {
    LoadingController* loading = LoadingController::Instance();
    loading->isAllThumbnailLoaded = std::move(sources.isAllThumbnailLoaded);
    loading->isLevelDrawGroupLoaded = std::move(sources.isLevelDrawGroupLoaded);
    scene.CreateObject("FirstLoadingStarter").AddComponent<FirstLoadingStarter>();
}

}  // namespace game
