/*
 * Copies the three shared switches between memory and PlayerPrefs.
 */
#include "game/core/option_settings.h"

#include "engine/storage/player_prefs.h"

namespace game {

void OptionSettings::Initialize() {
    // Reload sets this flag too, so after either has run, switches changed in memory are not
    // overwritten from here.
    if (initialized) return;
    Reload();
}

void OptionSettings::Reload() {
    musicEnabled = tt::PlayerPrefs::GetInt("music", 1) == 1;
    soundEnabled = tt::PlayerPrefs::GetInt("sound", 1) == 1;
    vibrateEnabled = tt::PlayerPrefs::GetInt("vibrate", 1) == 1;
    initialized = true;
}

void OptionSettings::Save() {
    tt::PlayerPrefs::SetInt("music", musicEnabled ? 1 : 0);
    tt::PlayerPrefs::SetInt("sound", soundEnabled ? 1 : 0);
    tt::PlayerPrefs::SetInt("vibrate", vibrateEnabled ? 1 : 0);
}

}  // namespace game
