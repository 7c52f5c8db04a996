// The mini-games' own small sound player. It keeps its own switch, the preference "Music" (set to 1
// on the very first run, marked by "IsInstalledFirst"); its sources also go through the game's
// mixer groups, so the settings' music and sound switches apply too.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

struct AudioClipsa {
    std::string clipName;
    std::shared_ptr<tt::AudioClip> clip;
};

class Audio_Controller : public tt::Component {
public:
    static constexpr const char* INSTALLED_FIRST_KEY = "IsInstalledFirst";
    static constexpr const char* MUSIC_KEY = "Music";

    // The last one created, or nullptr.
    static Audio_Controller* Instance() { return instance.Get(); }

    tt::Handle<tt::AudioSource> soundSource;
    tt::Handle<tt::AudioSource> musicSource;
    std::vector<AudioClipsa> clipsData;
    std::map<std::string, std::shared_ptr<tt::AudioClip>> clipsKey;

    void Awake() override;
    void Start() override;

    // Plays the named clip on the sound source, cutting the one before (when "Music" is 1).
    void PlayOneShot(const std::string& clipName);
    // The same on the music source.
    void BGmusic(const std::string& clipName);
    // A clip outside the list (a spoken word) on the sound source, under the same rule.
    void PlayClip(const std::shared_ptr<tt::AudioClip>& clip);

private:
    void PlayOn(tt::AudioSource* source, const std::string& clipName);

    static inline tt::Handle<Audio_Controller> instance;
};

// Loads every clip of the mini-games' sound folder ("click", "success", "fail", "good", "win").
std::vector<AudioClipsa> LoadMiniGameClips();

}  // namespace game
