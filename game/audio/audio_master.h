#pragma once
// The shared audio settings: the mixer and one AudioVolume per group. Loaded once from the
// resource "AudioMasterInstance" ({"audioMixer": {mixer description, see tt::AudioMixer::FromJson}}).
// When that resource is missing or unreadable the failure is logged and the standard three-group
// mixer is used, so the settings always work.
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/audio/audio_mixer.h"
#include "game/audio/audio_group.h"
#include "game/audio/audio_volume.h"

namespace game {

class AudioMaster {
public:
    static constexpr const char* RESOURCE_PATH = "AudioMasterInstance";

    static AudioMaster& GetInstance();
    static inline bool isInstanceReady = false;

    // Builds the settings on an already loaded description (tests, tools). Not initialised.
    static std::unique_ptr<AudioMaster> FromJson(const nlohmann::json& json);

    std::shared_ptr<tt::AudioMixer> audioMixer;
    // Indexed by AudioGroup; slots 3 to 5 stay empty.
    std::array<std::optional<AudioVolume>, 6> audioGroupVolumes;

    // Creates the Master, Effect and Music volumes (in that order) at volume 1, enabled.
    void Initialize();

    std::shared_ptr<const tt::AudioMixerGroup> GetAudioMixerGroup(AudioGroup group) const;
    void SetVolume(AudioGroup group, float volume);
    void SetEnabled(AudioGroup group, bool enabled);
    float GetVolume(AudioGroup group) const;
    bool IsEnabled(AudioGroup group) const;

private:
    static std::shared_ptr<tt::AudioMixer> StandardMixer();
    AudioVolume* Find(AudioGroup group);
    const AudioVolume* Find(AudioGroup group) const;

    static inline std::unique_ptr<AudioMaster> instance_;
};

}  // namespace game
