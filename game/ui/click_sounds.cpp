/*
 * Sets the app-wide player for button clicks and creates the lasting object that plays them. The
 * lambda holds the default clip, so it stays loaded, and looks up the current handler at each
 * click, so a click with no handler is silent.
 */
#include "game/ui/click_sounds.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/button_click_sound_effect.h"
#include "game/audio/one_shot_ui_audio_handler.h"

namespace game {

void InstallClickSounds(tt::Scene& scene) {
    tt::GameObject& object = scene.CreateObject("OneShotUIAudioHandler");
    tt::DontDestroyOnLoad(object);
    auto* handler = object.AddComponent<OneShotUIAudioHandler>();
    handler->audioSource = object.AddComponent<tt::AudioSource>();
    std::shared_ptr<tt::AudioClip> click = tt::Resources::Load<tt::AudioClip>("Sounds/button_click");
    // A clip passed in with the click wins over the default one.
    tt::ButtonClickSoundEffect::SetPlayer([click](const std::shared_ptr<tt::AudioClip>& clip) {
        if (OneShotUIAudioHandler* current = OneShotUIAudioHandler::current())
            current->PlayButtonClick(clip ? clip : click);
    });
}

}  // namespace game
