/*
 * Loads the mixer once and routes volume and enable calls to one AudioVolume per group.
 * GetInstance builds the object on first use through FromJson and then calls Initialize, which
 * fills the slots. The other methods go through Find, so before Initialize setters do nothing and
 * getters return null, 0 or false.
 */
#include "game/audio/audio_master.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace game {

// The group paths and parameter names must match those used in Initialize.
std::shared_ptr<tt::AudioMixer> AudioMaster::StandardMixer() {
    return tt::AudioMixer::Create(
        "AudioMixer",
        {{"Master", "MasterVolume"}, {"Master/Music", "MusicVolume"}, {"Master/Effect", "EffectVolume"}});
}

std::unique_ptr<AudioMaster> AudioMaster::FromJson(const nlohmann::json& json) {
    // The default reason, logged when the parser is never reached because the key is absent or the
    // JSON is not an object.
    std::string error = "no \"audioMixer\" object";
    std::shared_ptr<tt::AudioMixer> mixer;
    if (json.is_object() && json.contains("audioMixer"))
        mixer = tt::AudioMixer::FromJson(json["audioMixer"], &error);
    if (!mixer) {
        tt::log::Warn("AudioMasterInstance is invalid ({}); using the standard mixer", error);
        mixer = StandardMixer();
    }
    auto master = std::make_unique<AudioMaster>();
    master->audioMixer = std::move(mixer);
    return master;
}

AudioMaster& AudioMaster::GetInstance() {
    if (!instance_) {
        auto json = tt::Resources::Load<nlohmann::json>(RESOURCE_PATH);
        // A resource that fails to load becomes a null JSON value, which leads FromJson to the
        // standard mixer.
        instance_ = FromJson(json ? *json : nlohmann::json());
        instance_->Initialize();
        // Raised last, so whoever sees it true finds the volumes in place.
        isInstanceReady = true;
    }
    return *instance_;
}

void AudioMaster::Initialize() {
    // Running this again discards earlier volume and enable settings.
    for (auto& slot : audioGroupVolumes) slot.reset();
    audioGroupVolumes[static_cast<int>(AudioGroup::Master)].emplace(audioMixer, "Master", "MasterVolume");
    audioGroupVolumes[static_cast<int>(AudioGroup::Effect)].emplace(audioMixer, "Master/Effect",
                                                                    "EffectVolume");
    audioGroupVolumes[static_cast<int>(AudioGroup::Music)].emplace(audioMixer, "Master/Music", "MusicVolume");
}

// Null for an empty slot. The group value is the array index, so it must stay below 6.
AudioVolume* AudioMaster::Find(AudioGroup group) {
    auto& slot = audioGroupVolumes[static_cast<int>(group)];
    return slot ? &*slot : nullptr;
}

const AudioVolume* AudioMaster::Find(AudioGroup group) const {
    const auto& slot = audioGroupVolumes[static_cast<int>(group)];
    return slot ? &*slot : nullptr;
}

std::shared_ptr<const tt::AudioMixerGroup> AudioMaster::GetAudioMixerGroup(AudioGroup group) const {
    const AudioVolume* volume = Find(group);
    return volume ? volume->audioMixerGroup : nullptr;
}

void AudioMaster::SetVolume(AudioGroup group, float volume) {
    if (AudioVolume* v = Find(group)) v->SetVolume(volume);
}

void AudioMaster::SetEnabled(AudioGroup group, bool enabled) {
    if (AudioVolume* v = Find(group)) v->SetEnabled(enabled);
}

// A missing group also reads 0, the same as one set to 0.
float AudioMaster::GetVolume(AudioGroup group) const {
    const AudioVolume* v = Find(group);
    return v ? v->Volume() : 0.0f;
}

bool AudioMaster::IsEnabled(AudioGroup group) const {
    const AudioVolume* v = Find(group);
    return v && v->Enabled();
}

}  // namespace game
