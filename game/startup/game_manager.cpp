/*
 * Sets the app going once the boot scene starts: scene load, quality tier, services and profile.
 * The services part runs at once if they are ready, otherwise through the onServicesReady hook.
 */
#include "game/startup/game_manager.h"

#include "engine/device/device.h"
#include "engine/core/log.h"
#include "game/analytics/app_event_tracker.h"
#include "game/analytics/attribution.h"
#include "game/core/remote_config_control.h"
#include "game/core/user_data.h"
#include "game/startup/loading_controller.h"

namespace game {

void GameManager::Start() {
    LoadingController* loading = LoadingController::Instance();
    // This constant is the controller's own 1 and must match the index under which SetUpScenes
    // registers the game scene.
    loading->StartRoutine(loading->LoadSceneRoutine(LoadingController::GAME_SCENE));
    CheckRamDevice(tt::Device::SystemMemorySizeMB());
    if (!isServicesReady || isServicesReady()) {
        OnServicesReady();
    } else if (onServicesReady) {
        onServicesReady([this] { OnServicesReady(); });
    }
    UserData::Load(false);
}

void GameManager::OnApplicationPause(bool) { UserData::Save(); }

void GameManager::CheckRamDevice(int memoryMB) {
    if (memoryMB <= 0) {
        tt::log::Warn("Device memory unknown; quality tier stays {}", tt::Device::QualityLevel());
        return;
    }
    // For example, 1024 MB gives tier 0, 1536 MB tier 1 and 3072 MB tier 2.
    tt::Device::SetQualityLevel(memoryMB <= 1024 ? 0 : memoryMB <= 2048 ? 1 : 2);
}

void GameManager::OnServicesReady() {
    RemoteConfigControl::Instance()->Initialize();
    Attribution::TrackLaunch(UserData::Current().session);
    AppEventTracker::PushEvent_LoadingScreenStart();
}

}  // namespace game
