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
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace tt {

using PrefValue = std::variant<int, float, std::string>;
using PrefValueMap = std::map<std::string, PrefValue, std::less<>>;

class PrefsStore {
public:
    // Opens (or creates) the store file and checks every page of it. A damaged file is moved aside to
    // "<name>.bad" ("<name>.bad2"... when that is taken) and a fresh store starts with every row that
    // could still be read; `error` then says exactly that. Nothing when the file cannot be opened or
    // read for another reason (busy, no access) or cannot be moved aside.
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
    // A value of another type is read where the meaning is clear (the text "0" or the float 1.0 as
    // an int, an int as a float); otherwise, and for text from a number, the default is returned.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Copies the value of `key` to "<key>.bad" (pending until the next flush); false when absent.
    // Setting a value of another type over one that cannot be read as it does this first.
    bool KeepAside(std::string_view key);

    // Writes all changes since the last flush in one transaction. When the write fails because the
    // file is damaged, the file is moved aside and everything held is written into a fresh one
    // (logged). On failure the changes stay pending for the next flush.
    bool Flush(std::string* error = nullptr);

    const PrefValueMap& Entries() const { return values_; }
    const std::filesystem::path& File() const { return file_; }

private:
    PrefsStore(sqlite3* db, std::filesystem::path file);
    // Moves the damaged `file` aside and starts a fresh store there with every row still readable.
    static std::unique_ptr<PrefsStore> StartOver(const std::filesystem::path& file, const std::string& damage,
                                                 std::string* error);
    void Set(std::string_view key, PrefValue value);
    bool LoadAll(std::string* error);
    void MarkAllChanged();
    bool SaveIntoFreshStore(const std::string& damage, std::string* error);
    int Commit(std::string* error);  // an SQLite result code
    bool WriteChanges(std::string* error);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    PrefValueMap values_;
    std::map<std::string, bool, std::less<>> changedKeys_;  // key -> still present (false: deleted)
    bool clearedAll_ = false;
};

}  // namespace tt
