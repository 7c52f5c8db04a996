// A typed key-value store kept in memory and written to an SQLite file on Flush().
//
// Every change since the last flush is written in one committed transaction, so a process killed at
// any moment leaves each value as it was at some completed flush, never half-written. The file is in
// WAL mode with synchronous=FULL: each flush is on disk before Flush() returns, also across a power
// loss (flushes are rare, at pause and quit, so the extra sync costs nothing the player notices).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace tt {

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    // Opens (or creates) the store file. A file that is not a readable store is moved aside to
    // "<name>.bad" and a fresh store is started; `error` then says so. Nothing only on a hard failure.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file, std::string* error = nullptr);
    // Opens an existing store without changing it (for inspection while the game may be running).
    static std::unique_ptr<PrefsStore> OpenForReading(const std::filesystem::path& file,
                                                      std::string* error = nullptr);
    // A store that lives in memory only; Flush() keeps nothing.
    static std::unique_ptr<PrefsStore> InMemory();
    ~PrefsStore();

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    // A key holding another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes all changes since the last flush in one transaction. On failure the changes stay
    // pending for the next flush.
    bool Flush(std::string* error = nullptr);

    const std::map<std::string, PrefValue, std::less<>>& Entries() const { return values_; }
    const std::filesystem::path& File() const { return file_; }

private:
    PrefsStore(sqlite3* db, std::filesystem::path file);
    void Set(std::string_view key, PrefValue value);
    bool LoadAll(std::string* error);
    bool WriteChanges(std::string* error);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    std::map<std::string, PrefValue, std::less<>> values_;
    std::map<std::string, bool, std::less<>> changedKeys_;  // key -> still present (false: deleted)
    bool clearedAll_ = false;
};

}  // namespace tt
