/*
 * Start-up runs in a fixed order (claim, profile, options, mixer), and pause and quit both go
 * through SaveData(), so one path writes everything.
 */
#include "game/core/serialize_event_handler.h"

#include "engine/storage/player_prefs.h"
#include "game/core/option_settings.h"
#include "game/core/singleton_behaviour.h"
#include "game/core/user_data.h"

namespace game {

SerializeEventHandler::SerializeEventHandler(IMixerVolumes* mixerVolumes, std::function<void()> cancelVibration)
    : mixerVolumes_(mixerVolumes), cancelVibration_(std::move(cancelVibration)) {}

void SerializeEventHandler::Awake() {
    // When the claim fails this object has already been destroyed, so none of its members may be
    // touched before returning.
    if (!ClaimSingleInstance(running_, *this)) return;
    UserData::Load(false);
    userData = UserData::current.get();
    OptionSettings::Initialize();
    if (mixerVolumes_) {
        mixerVolumes_->SetGroupVolume(MixerGroup::Music, OptionSettings::musicEnabled ? 1.0f : 0.0f);
        mixerVolumes_->SetGroupVolume(MixerGroup::Effect, OptionSettings::soundEnabled ? 1.0f : 0.0f);
    }
    if (dontDestroyOnLoad) tt::DontDestroyOnLoad(gameObject());
}

void SerializeEventHandler::SaveData() {
    saveData = true;
    OptionSettings::Save();
    UserData::Save();
    // UserData::Save() returns without flushing when no profile is loaded; this flush still covers
    // the options.
    tt::PlayerPrefs::Save();
}

void SerializeEventHandler::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveData();
    if (cancelVibration_) cancelVibration_();
}

void SerializeEventHandler::OnApplicationQuit() { SaveData(); }

}  // namespace game
