// The game's preference store: one process-wide PrefsStore in the data folder ("prefs.sqlite"),
// opened on first use. Values set here are kept in memory until Save() writes them in one
// transaction. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/prefs_store.h"

namespace tt {

inline constexpr const char* PREFS_FILE_NAME = "prefs.sqlite";

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string defaultValue = "") {
        return Store().GetString(key, std::move(defaultValue));
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Flushes to disk; a failure is logged and the changes stay pending for the next Save().
    static bool Save();

    // The store in use, opening "prefs.sqlite" in the data folder on first use (an in-memory store
    // stands in, with an error logged, when the file cannot be opened).
    static PrefsStore& Store();
    // Saves the store in use, then switches to the store file `file` (the data folder changed, or a
    // test wants its own). False when `file` could not be opened and an in-memory store stands in.
    static bool UseFile(const std::filesystem::path& file);
};

}  // namespace tt
