/*
 * Holds the process's one preference store and opens it on demand. First use and a switch of file
 * share one opener, which logs a failure and hands back an in-memory store, so callers need no
 * null check.
 */
#include "engine/storage/player_prefs.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/storage/storage_paths.h"

namespace tt {
namespace {

std::unique_ptr<PrefsStore>& CurrentStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

std::unique_ptr<PrefsStore> OpenOrStandIn(const std::filesystem::path& file) {
    std::string error;
    auto store = PrefsStore::Open(file, &error);
    if (!store) {
        log::Error("Preference store {} cannot be opened ({}); preferences will not be kept", file.string(), error);
        return PrefsStore::InMemory();
    }
    // An opened store can still carry a message: what was moved aside as damaged and how much was
    // recovered.
    if (!error.empty()) log::Error("Preference store {}: {}", file.string(), error);
    return store;
}

}  // namespace

PrefsStore& PlayerPrefs::Store() {
    auto& store = CurrentStore();
    if (!store) store = OpenOrStandIn(DataDir() / PREFS_FILE_NAME);
    return *store;
}

bool PlayerPrefs::UseFile(const std::filesystem::path& file) {
    if (CurrentStore()) Save();  // nothing set so far is dropped by the switch
    auto store = OpenOrStandIn(file);
    const bool opened = store->File() == file;
    CurrentStore() = std::move(store);
    return opened;
}

bool PlayerPrefs::Save() {
    std::string error;
    if (Store().Flush(&error)) return true;
    log::Error("Saving preferences failed: {}", error);
    return false;
}

}  // namespace tt
