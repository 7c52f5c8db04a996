// The music, sound and vibration switches, each stored as its own integer preference ("music",
// "sound", "vibrate"): 1 is on, anything else off, absent reads as on.
#pragma once

namespace game {

class OptionSettings {
public:
    static inline bool musicEnabled = true;
    static inline bool soundEnabled = true;
    static inline bool vibrateEnabled = true;

    // Reads the three preferences once per process; later calls return at once.
    static void Initialize();
    // Reads them again, whether or not they were read before.
    static void Reload();
    // Sets the three preferences to 1 or 0 (the caller flushes the store).
    static void Save();

private:
    static inline bool initialized = false;
};

}  // namespace game
