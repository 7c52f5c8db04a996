// Puts the core services into the boot scene: the profile and settings handler, the remote
// configuration (cached values restored at once, fetch started when it starts) and the pump that
// hands background completions to the main thread. Call from the boot scene's factory.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "game/core/mixer_volumes.h"

namespace tt {
class Scene;
}

namespace game {

struct CoreOptions {
    std::string remoteConfigSource;  // --remote-config: file path or http(s) URL; empty = offline
    bool simulateRemoteThrottling = false;
    std::chrono::milliseconds remoteConfigTimeout{5000};
    // Off when the start-up flow calls RemoteConfigControl::Initialize itself once analytics is ready.
    bool fetchRemoteConfigOnStart = true;
    IMixerVolumes* mixerVolumes = nullptr;
    std::function<void()> cancelVibration;
};

void InstallCoreServices(tt::Scene& scene, const CoreOptions& options);

}  // namespace game
