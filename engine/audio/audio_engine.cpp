/*
 * Keeps a route, meaning a mixer group and the voice's own volume, for each voice the backend
 * started, and pushes their combined gain to the backend. Play, SetVolume and SetGroup do this for
 * one voice, while a listener on each routed mixer calls ApplyAll to do it for all of them. Routes
 * of finished voices stay in the map until the next Play or ApplyAll drops them.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>

#include "engine/audio/null_audio_backend.h"

namespace tt {

namespace {
std::shared_ptr<AudioEngine>& CurrentSlot() {
    static std::shared_ptr<AudioEngine> current;
    return current;
}
}  // namespace

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

// The listeners capture this engine, so they must be removed before it goes. A mixer that is
// already gone fails to lock and needs nothing.
AudioEngine::~AudioEngine() {
    for (const auto& watch : watches_) {
        if (auto mixer = watch.mixer.lock()) mixer->RemoveChangeListener(watch.listener);
    }
}

// The silent engine is built on first use, and again after SetCurrent(nullptr). The reference
// carries no ownership: it is valid only while the slot or another shared_ptr keeps the engine.
AudioEngine& AudioEngine::Current() {
    auto& current = CurrentSlot();
    if (!current) current = std::make_shared<AudioEngine>(std::make_unique<NullAudioBackend>());
    return *current;
}

void AudioEngine::SetCurrent(std::shared_ptr<AudioEngine> engine) {
    CurrentSlot() = std::move(engine);
}

float AudioEngine::Gain(const Route& route) {
    return route.volume * (route.group ? route.group->EffectiveGain() : 1.0f);
}

// One listener serves a whole mixer, however many of its groups are routed.
void AudioEngine::Watch(const std::shared_ptr<const AudioMixerGroup>& group) {
    if (!group) return;
    const AudioMixer& mixer = group->mixer();
    std::erase_if(watches_, [](const MixerWatch& watch) { return watch.mixer.expired(); });
    const bool watched = std::any_of(watches_.begin(), watches_.end(), [&](const MixerWatch& watch) {
        return watch.mixer.lock().get() == &mixer;
    });
    if (!watched)
        watches_.push_back({mixer.weak_from_this(), mixer.AddChangeListener([this] { ApplyAll(); })});
}

void AudioEngine::ApplyAll() {
    ForgetFinishedVoices();
    for (const auto& [voice, route] : routes_) backend_->SetGain(voice, Gain(route));
}

void AudioEngine::ForgetFinishedVoices() {
    std::erase_if(routes_, [this](const auto& entry) { return !backend_->IsActive(entry.first); });
}

VoiceId AudioEngine::Play(const AudioClip& clip, std::shared_ptr<const AudioMixerGroup> group, float volume,
                          bool loop) {
    ForgetFinishedVoices();
    Route route{std::move(group), volume};
    const VoiceId voice = backend_->Start(clip, loop, Gain(route));
    if (voice == NO_VOICE) return NO_VOICE;
    // Reads route.group, so it must come before the route is moved into the map.
    Watch(route.group);
    routes_.emplace(voice, std::move(route));
    return voice;
}

void AudioEngine::SetVolume(VoiceId voice, float volume) {
    const auto it = routes_.find(voice);
    if (it == routes_.end()) return;
    it->second.volume = volume;
    backend_->SetGain(voice, Gain(it->second));
}

void AudioEngine::SetGroup(VoiceId voice, std::shared_ptr<const AudioMixerGroup> group) {
    const auto it = routes_.find(voice);
    if (it == routes_.end()) return;
    Watch(group);
    it->second.group = std::move(group);
    backend_->SetGain(voice, Gain(it->second));
}

void AudioEngine::Stop(VoiceId voice) {
    backend_->Stop(voice);
    routes_.erase(voice);
}

}  // namespace tt
