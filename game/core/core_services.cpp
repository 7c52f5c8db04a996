/*
 * Configures the process-wide remote config service, then adds two objects to the scene, one
 * holding the serialize handler and the other the remote config control with its pump.
 */
#include "game/core/core_services.h"

#include "engine/core/scene.h"
#include "engine/services/remote_config_service.h"
#include "engine/storage/main_thread_pump.h"
#include "game/core/remote_config_control.h"
#include "game/core/serialize_event_handler.h"

namespace game {

void InstallCoreServices(tt::Scene& scene, const CoreOptions& options) {
    tt::RemoteConfigSettings remote;
    remote.source = options.remoteConfigSource;
    remote.simulateThrottling = options.simulateRemoteThrottling;
    remote.timeout = options.remoteConfigTimeout;
    // Comes before RemoteConfigControl is added, because its Initialize fetches through this same
    // instance.
    tt::RemoteConfigService::Instance().Configure(remote);

    tt::GameObject& persistence = scene.CreateObject("SerializeEventHandler");
    persistence.AddComponent<SerializeEventHandler>(options.mixerVolumes, options.cancelVibration);

    tt::GameObject& remoteConfig = scene.CreateObject("RemoteConfigControl");
    // Start reads this flag, so it has to be set before the component starts.
    remoteConfig.AddComponent<RemoteConfigControl>()->initializeOnStart = options.fetchRemoteConfigOnStart;
    remoteConfig.AddComponent<tt::MainThreadPump>();
}

}  // namespace game
