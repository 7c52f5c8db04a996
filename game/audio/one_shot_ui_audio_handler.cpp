#include "game/audio/one_shot_ui_audio_handler.h"

#include "game/audio/audio_utility.h"

namespace game {

void OneShotUIAudioHandler::Awake() {
    current_ = this;
    if (tt::AudioSource* source = audioSource.Get()) AudioUtility::SetAudioGroup(*source, AudioGroup::Effect);
}

void OneShotUIAudioHandler::PlayButtonClick(const std::shared_ptr<tt::AudioClip>& clip) {
    tt::AudioSource* source = audioSource.Get();
    if (!source || !clip) return;
    // A source given after the handler woke is routed here, so clicks always obey the sound switch.
    AudioUtility::SetAudioGroup(*source, AudioGroup::Effect);
    source->clip = clip;
    source->PlayOneShot(clip);
}

}  // namespace game
