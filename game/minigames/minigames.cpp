/*
 * Sets up the sound player that both mini-games share, then builds the two games under their
 * roots. The quiz code reaches the player through Audio_Controller::Instance() and not through a
 * pointer handed to it.
 */
#include "game/minigames/minigames.h"

#include "game/audio/audio_utility.h"
#include "game/minigames/audio_controller.h"
#include "game/minigames/graft/graft_pages.h"
#include "game/minigames/quiz/quiz_pages.h"

namespace game {

void BuildMiniGames(tt::Scene& scene, tt::Transform& graftRoot, tt::Transform& quizRoot) {
    // The sound player serves both games, whichever page is shown.
    tt::GameObject& player = scene.CreateObject("MiniGameAudio");
    // Two sources, so that looping music and short effects can play at once and each belongs to
    // its own audio group.
    auto* sound = player.AddComponent<tt::AudioSource>();
    auto* music = player.AddComponent<tt::AudioSource>();
    music->loop = true;
    AudioUtility::SetAudioGroup(*sound, AudioGroup::Effect);
    AudioUtility::SetAudioGroup(*music, AudioGroup::Music);
    auto* audio = player.AddComponent<Audio_Controller>();
    audio->soundSource = sound;
    audio->musicSource = music;
    audio->clipsData = LoadMiniGameClips();

    BuildGraftPicture(scene, graftRoot);
    BuildLearnEnglish(scene, quizRoot);
}

}  // namespace game
