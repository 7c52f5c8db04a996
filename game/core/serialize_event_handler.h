// Loads the profile and the option switches when the first scene starts, applies the switches to
// the mixer, and writes everything back when the application is paused or quits.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/core/mixer_volumes.h"

namespace game {

class UserData;

class SerializeEventHandler : public tt::Component {
public:
    // Both may be empty: without a mixer nothing is applied, without a vibration stop nothing runs.
    explicit SerializeEventHandler(IMixerVolumes* mixerVolumes = nullptr, std::function<void()> cancelVibration = {});

    bool saveData = false;  // a save has run
    bool dontDestroyOnLoad = true;
    UserData* userData = nullptr;  // the live profile, for inspection

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void SaveData();

private:
    // The handler that loaded the profile; any later one is a duplicate.
    static inline tt::Handle<SerializeEventHandler> running_;

    IMixerVolumes* mixerVolumes_;
    std::function<void()> cancelVibration_;
};

}  // namespace game
