/*
 * Looks mini-game clips up by name and plays them on two audio sources, each holding one clip at a
 * time. Awake settles the stored switch, Start copies the clip list into the name map and plays or
 * stops both sources, and the play calls then search that map. The switch is read afresh on each
 * call, so a changed preference counts from the next one.
 */
#include "game/minigames/audio_controller.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"

namespace game {

namespace {
constexpr const char* SOUND_FOLDER = "MiniGames/Sounds";

bool SoundOn() {
    return tt::PlayerPrefs::GetInt(Audio_Controller::MUSIC_KEY) == 1;
}
}  // namespace

std::vector<AudioClipsa> LoadMiniGameClips() {
    std::vector<AudioClipsa> clips;
    for (auto& loaded : tt::Resources::LoadAll<tt::AudioClip>(SOUND_FOLDER))
        clips.push_back({loaded.name, std::move(loaded.asset)});
    return clips;
}

void Audio_Controller::Awake() {
    instance = this;
    // The marker is written together with the switch, so a later run leaves a player's stored 0
    // alone.
    if (tt::PlayerPrefs::GetInt(INSTALLED_FIRST_KEY) == 0) {
        tt::PlayerPrefs::SetInt(MUSIC_KEY, 1);
        tt::PlayerPrefs::SetInt(INSTALLED_FIRST_KEY, 1);
    }
}

void Audio_Controller::Start() {
    // Clips added to the list after this copy are not found by name; of two entries with one name,
    // the later wins.
    for (const auto& entry : clipsData) clipsKey[entry.clipName] = entry.clip;
    for (tt::AudioSource* source : {soundSource.Get(), musicSource.Get()}) {
        if (!source) continue;
        if (tt::PlayerPrefs::GetInt(MUSIC_KEY) != 0 && source->clip) {
            source->Play();
        } else {
            source->Stop();
        }
    }
}

void Audio_Controller::PlayOneShot(const std::string& clipName) {
    PlayOn(soundSource.Get(), clipName);
}

void Audio_Controller::BGmusic(const std::string& clipName) {
    PlayOn(musicSource.Get(), clipName);
}

void Audio_Controller::PlayOn(tt::AudioSource* source, const std::string& clipName) {
    tt::log::Info("Mini-game sound \"{}\"", clipName);
    if (!source) return;
    // Stopping comes before the switch check, so a call with the switch off still silences the
    // clip that was playing.
    source->Stop();
    if (!SoundOn()) return;
    const auto found = clipsKey.find(clipName);
    if (found == clipsKey.end() || !found->second) {
        tt::log::Warn("Mini-game sound \"{}\" is missing", clipName);
        return;
    }
    source->clip = found->second;
    source->Play();
}

void Audio_Controller::PlayClip(const std::shared_ptr<tt::AudioClip>& clip) {
    tt::AudioSource* source = soundSource.Get();
    if (!source || !clip) return;
    tt::log::Info("Mini-game sound \"{}\"", clip->name());
    source->Stop();
    if (!SoundOn()) return;
    source->clip = clip;
    source->Play();
}

}  // namespace game
