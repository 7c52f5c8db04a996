/*
 * Marks consent as done before starting the loading, so the routine's consent wait passes at once.
 */
#include "game/startup/first_loading_starter.h"

#include "game/startup/game_manager.h"
#include "game/startup/loading_controller.h"

namespace game {

void FirstLoadingStarter::Start() {
    GameManager::isDoneConsent = true;
    LoadingController::Instance()->PlayFirstLoading(LoadingController::FIRST_LOADING_SECONDS);
}

}  // namespace game
