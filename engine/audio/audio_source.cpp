/*
 * Tracks one main voice and a list of one-shots, and passes each change of volume, group or pause
 * state on to all of them. The current engine is looked up on every call, and voices are known
 * here only by id. Each voice keeps its own scale beside the source volume, so SetVolume can work
 * out the product afresh. The pause flag covers the whole source, not single voices.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace tt {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    auto& engine = AudioEngine::Current();
    // Without a main voice the id is NO_VOICE, for which the engine has no route, so the call does
    // nothing.
    engine.SetVolume(main_.id, volume_ * main_.scale);
    for (const auto& voice : oneShots_) engine.SetVolume(voice.id, volume_ * voice.scale);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group) {
    group_ = std::move(group);
    auto& engine = AudioEngine::Current();
    engine.SetGroup(main_.id, group_);
    for (const auto& voice : oneShots_) engine.SetGroup(voice.id, group_);
}

void AudioSource::ForEachVoice(void (*action)(AudioEngine&, VoiceId)) {
    auto& engine = AudioEngine::Current();
    if (main_.id != NO_VOICE) action(engine, main_.id);
    for (const auto& voice : oneShots_) action(engine, voice.id);
}

void AudioSource::ForgetFinishedOneShots() {
    auto& backend = AudioEngine::Current().backend();
    std::erase_if(oneShots_, [&](const Voice& voice) { return !backend.IsActive(voice.id); });
}

void AudioSource::Play() {
    auto& engine = AudioEngine::Current();
    if (main_.id != NO_VOICE) engine.Stop(main_.id);
    main_ = {NO_VOICE, nullptr, 1.0f};
    if (paused_) {
        // Playing again un-pauses the one-shots too, like the rest of the source.
        paused_ = false;
        for (const auto& voice : oneShots_) engine.backend().Resume(voice.id);
    }
    if (!clip) return;
    // The voice holds its own reference to the clip, because `clip` may be reassigned while it
    // plays.
    main_ = {engine.Play(*clip, group_, volume_, loop), clip, 1.0f};
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    ForEachVoice([](AudioEngine& engine, VoiceId voice) { engine.backend().Pause(voice); });
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    ForEachVoice([](AudioEngine& engine, VoiceId voice) { engine.backend().Resume(voice); });
}

void AudioSource::Stop() {
    ForEachVoice([](AudioEngine& engine, VoiceId voice) { engine.Stop(voice); });
    main_ = {NO_VOICE, nullptr, 1.0f};
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip) return;
    // Finished one-shots are dropped only here and in Stop, which keeps the list from growing with
    // every sound.
    ForgetFinishedOneShots();
    auto& engine = AudioEngine::Current();
    // Negative scales become 0, but there is no upper limit: scale 2 at source volume 0.5 asks the
    // engine for 1.0.
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId id = engine.Play(*oneShotClip, group_, volume_ * scale, false);
    if (id == NO_VOICE) return;
    // A one-shot added to a paused source waits with the others until UnPause or Play.
    if (paused_) engine.backend().Pause(id);
    oneShots_.push_back({id, std::move(oneShotClip), scale});
}

bool AudioSource::isPlaying() const {
    // Has to be checked first, since the backends count a paused voice as active.
    if (paused_) return false;
    auto& backend = AudioEngine::Current().backend();
    if (backend.IsActive(main_.id)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const Voice& voice) { return backend.IsActive(voice.id); });
}

double AudioSource::time() const {
    return AudioEngine::Current().backend().Position(main_.id);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace tt
