/*
 * Plays voices on SDL_mixer channels, and falls back to the silent backend if the device cannot be
 * opened. Channels are reused while voice ids are not, so channelOwner_ records which voice last
 * took each channel, and Find checks it before a method touches the channel. Position comes from a
 * timer that is paused and resumed along with the channel.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/audio/null_audio_backend.h"

namespace tt {

namespace {
constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 32;
constexpr int CHUNK_SIZE = 1024;

int ToMixVolume(float gain) {
    // Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, gain 0.3 gives
    // 38.9 and so 38. Gains above 1 are cut to full volume.
    return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, 2, CHUNK_SIZE) != 0) {
        // The message is read before the clean-up call, which could change it.
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // Sized by the number of channels really allocated, so each valid channel index has an owner
    // entry.
    backend->channelOwner_.assign(Mix_AllocateChannels(CHANNELS), NO_VOICE);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // -1 stops all channels before the device closes.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioBackend::Now() {
    return SDL_GetTicks64() / 1000.0;
}

VoiceId SdlAudioBackend::Start(const AudioClip& clip, bool loop, float gain) {
    // Decoding happens once per clip; later starts reuse the chunk, which is freed when the last
    // reference to it goes.
    if (!clip.playbackData) {
        const auto& bytes = clip.encodedBytes();
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) {
            spdlog::warn("Audio clip {} could not be decoded: {}", clip.name(), Mix_GetError());
            return NO_VOICE;
        }
        clip.playbackData =
            std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    auto* chunk = static_cast<Mix_Chunk*>(clip.playbackData.get());
    // The first -1 asks for any free channel. The last argument counts repeats: -1 loops
    // endlessly, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) {
        spdlog::warn("No free audio channel for {}", clip.name());
        return NO_VOICE;
    }
    Mix_Volume(channel, ToMixVolume(gain));
    // The mixer handed this channel out as free, so its former voice has ended. Its entry is
    // removed here, since nothing else clears a voice that simply ran to its end.
    if (const VoiceId previous = channelOwner_[channel]) voices_.erase(previous);
    const VoiceId id = nextVoice_++;
    channelOwner_[channel] = id;
    voices_.emplace(id, Voice{channel, VoiceTimer(Now(), clip.length(), loop)});
    return id;
}

const SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    const int channel = it->second.channel;
    // A reused channel is playing, but for another voice, hence the owner check. Mix_Playing also
    // counts a paused channel, so a paused voice is still found.
    if (channelOwner_[channel] != voice || !Mix_Playing(channel)) return nullptr;
    return &it->second;
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (!Find(voice)) return;
    Voice& v = voices_.at(voice);
    Mix_Pause(v.channel);
    v.timer.Pause(Now());
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (!Find(voice)) return;
    Voice& v = voices_.at(voice);
    Mix_Resume(v.channel);
    v.timer.Resume(Now());
}

void SdlAudioBackend::Stop(VoiceId voice) {
    // Halting without this check could cut off a newer voice on the same channel.
    if (Find(voice)) {
        const int channel = voices_.at(voice).channel;
        Mix_HaltChannel(channel);
        channelOwner_[channel] = NO_VOICE;
    }
    voices_.erase(voice);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    if (const Voice* v = Find(voice)) Mix_Volume(v->channel, ToMixVolume(gain));
}

bool SdlAudioBackend::IsActive(VoiceId voice) const {
    return Find(voice) != nullptr;
}

bool SdlAudioBackend::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->timer.paused();
}

double SdlAudioBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->timer.Position(Now()) : 0.0;
}

// Returns a usable backend in either case, so callers need no null check.
std::unique_ptr<AudioBackend> CreateDefaultAudioBackend() {
    std::string error;
    if (auto backend = SdlAudioBackend::Open(&error)) return backend;
    spdlog::warn("No audio device ({}); sounds are silent", error);
    return std::make_unique<NullAudioBackend>();
}

}  // namespace tt
