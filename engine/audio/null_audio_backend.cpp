/*
 * Simulates playback by timing alone: each voice holds a VoiceTimer, and whether it is active
 * follows from the clock at the moment of asking. Nothing has to be updated per frame. Voices that
 * ran out stay in the map until the next Start or a Stop, so the other methods go through Find,
 * which hides them.
 */
#include "engine/audio/null_audio_backend.h"

#include <chrono>

namespace tt {

NullAudioBackend::NullAudioBackend(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

VoiceId NullAudioBackend::Start(const AudioClip& clip, bool loop, float gain) {
    const double now = clock_();
    // A looping voice does not run out, so it stays until Stop.
    std::erase_if(voices_, [now](const auto& entry) { return entry.second.timer.RanOut(now); });
    const VoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{VoiceTimer(now, clip.length(), loop), gain, clip.name()});
    return id;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    const auto it = voices_.find(voice);
    // A clip of length 0 that does not loop has run out at once, because 0 played seconds already
    // reach its length.
    if (it == voices_.end() || it->second.timer.RanOut(clock_())) return nullptr;
    return &it->second;
}

void NullAudioBackend::Pause(VoiceId voice) {
    // Find returns a pointer to const, so the change goes through at(), which cannot throw after a
    // successful Find.
    if (Find(voice)) voices_.at(voice).timer.Pause(clock_());
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (Find(voice)) voices_.at(voice).timer.Resume(clock_());
}

void NullAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    if (Find(voice)) voices_.at(voice).gain = gain;
}

bool NullAudioBackend::IsActive(VoiceId voice) const {
    return Find(voice) != nullptr;
}

bool NullAudioBackend::IsPaused(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found && found->timer.paused();
}

double NullAudioBackend::Position(VoiceId voice) const {
    const Voice* found = Find(voice);
    // Looping wraps: 5 seconds into a 2-second clip gives 1.
    return found ? found->timer.Position(clock_()) : 0.0;
}

float NullAudioBackend::Gain(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->gain : 0.0f;
}

std::string NullAudioBackend::ClipName(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found ? found->clipName : std::string();
}

int NullAudioBackend::ActiveVoiceCount() const {
    int count = 0;
    for (const auto& [id, voice] : voices_) count += Find(id) ? 1 : 0;
    return count;
}

}  // namespace tt
