// The start-up object of the boot scene: starts loading the game scene behind the loading screen,
// sets the quality tier from the device's memory, reports the launch, initialises the remote
// configuration once the analytics services are ready, loads the profile, and saves it whenever the
// application is paused or resumed. It survives scene loads.
#pragma once

#include <functional>

#include "game/core/singleton_behaviour.h"

namespace game {

enum class TypeUserDifferentiation { None = 0, NoFocus = 1, Focus = 2 };

class GameManager : public SingletonBehaviour<GameManager> {
public:
    static inline TypeUserDifferentiation typeUserDifferentiation = TypeUserDifferentiation::None;
    static inline bool isDoneConsent = false;

    // Whether the analytics services are ready, and how to hear when they become so. Unset: ready.
    std::function<bool()> isServicesReady;
    std::function<void(std::function<void()>)> onServicesReady;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Quality tier from the memory size in MB: up to 1024 -> 0, up to 2048 -> 1, more -> 2. A size
    // of 0 or less (the query failed) leaves the tier as it is.
    static void CheckRamDevice(int memoryMB);
    void OnServicesReady();
};

}  // namespace game
