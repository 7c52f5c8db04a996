#include "game/audio/one_shot_ui_audio_handler.h"

#include "game/audio/audio_utility.h"

namespace game {

void OneShotUIAudioHandler::Awake() {
  current_ = this;
  if (audioSource) AudioUtility::SetAudioGroup(*audioSource, AudioGroup::Effect);
}

void OneShotUIAudioHandler::PlayButtonClick(const std::shared_ptr<tt::AudioClip>& clip) {
  if (!audioSource || !clip) return;
  audioSource->clip = clip;
  audioSource->PlayOneShot(clip);
}

}  // namespace game
