#include "engine/storage/prefs_store.h"

#include <sqlite3.h>

#include <limits>

namespace tt {
namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

void BindValue(sqlite3_stmt* stmt, int index, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(stmt, index, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(stmt, index, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
}

bool Configure(sqlite3* db, std::string* error) {
    sqlite3_busy_timeout(db, 2000);
    return Exec(db, "PRAGMA journal_mode=WAL;", error) && Exec(db, "PRAGMA synchronous=FULL;", error) &&
           Exec(db, SCHEMA, error);
}

sqlite3* OpenDatabase(const std::string& name, std::string* error,
                      int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Moves a damaged store and its journal files aside so a fresh one can start without losing them.
void MoveAside(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        if (std::filesystem::exists(from, ignored)) {
            std::filesystem::rename(from, file.string() + suffix + ".bad", ignored);
        }
    }
}

}  // namespace

PrefsStore::PrefsStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

PrefsStore::~PrefsStore() { sqlite3_close(db_); }

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    std::string openError;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = OpenDatabase(file.string(), &openError);
        if (!db) break;
        std::unique_ptr<PrefsStore> store(new PrefsStore(db, file));
        if (Configure(db, &openError) && store->LoadAll(&openError)) {
            if (attempt > 0 && error) *error = "damaged store moved aside: " + openError;
            return store;
        }
        // Only a file that is not a database is replaced; a busy or unreadable one is left alone.
        const int code = sqlite3_errcode(db) & 0xFF;
        store.reset();
        if (attempt > 0 || (code != SQLITE_NOTADB && code != SQLITE_CORRUPT)) break;
        MoveAside(file);
    }
    if (error) *error = openError;
    return nullptr;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenForReading(const std::filesystem::path& file, std::string* error) {
    sqlite3* db = OpenDatabase(file.string(), error, SQLITE_OPEN_READONLY);
    if (!db) return nullptr;
    std::unique_ptr<PrefsStore> store(new PrefsStore(db, file));
    sqlite3_busy_timeout(db, 2000);
    if (!store->LoadAll(error)) return nullptr;
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    std::unique_ptr<PrefsStore> store(new PrefsStore(OpenDatabase(":memory:", nullptr), ":memory:"));
    Configure(store->db_, nullptr);
    return store;
}

bool PrefsStore::LoadAll(std::string* error) {
    Statement select(db_, "SELECT key, value FROM prefs;");
    if (!select) {
        if (error) *error = sqlite3_errmsg(db_);
        return false;
    }
    values_.clear();
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText, sqlite3_column_bytes(select.get(), 0));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(select.get(), 1);
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                    values_[key] = static_cast<int>(v);
                }
                break;
            }
            case SQLITE_FLOAT:
                values_[key] = static_cast<float>(sqlite3_column_double(select.get(), 1));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                values_[key] = std::string(text, sqlite3_column_bytes(select.get(), 1));
                break;
            }
            default:
                break;  // values of other types are never written by us; skip them
        }
    }
    if (rc != SQLITE_DONE) {
        if (error) *error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    changedKeys_.insert_or_assign(std::string(key), true);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string defaultValue) const {
    auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::move(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changedKeys_.insert_or_assign(std::string(key), false);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    clearedAll_ = true;
}

bool PrefsStore::Flush(std::string* error) {
    if (!clearedAll_ && changedKeys_.empty()) return true;
    if (!Exec(db_, "BEGIN IMMEDIATE;", error)) return false;
    if (!WriteChanges(error)) {
        Exec(db_, "ROLLBACK;", nullptr);
        return false;
    }
    if (!Exec(db_, "COMMIT;", error)) {
        Exec(db_, "ROLLBACK;", nullptr);
        return false;
    }
    changedKeys_.clear();
    clearedAll_ = false;
    return true;
}

bool PrefsStore::WriteChanges(std::string* error) {
    auto fail = [&] {
        if (error) *error = sqlite3_errmsg(db_);
        return false;
    };
    if (clearedAll_ && !Exec(db_, "DELETE FROM prefs;", error)) return false;
    Statement upsert(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value;");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1;");
    if (!upsert || !remove) return fail();
    for (const auto& [key, present] : changedKeys_) {
        sqlite3_stmt* stmt = present ? upsert.get() : remove.get();
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (present) BindValue(stmt, 2, values_.find(key)->second);
        if (sqlite3_step(stmt) != SQLITE_DONE) return fail();
    }
    return true;
}

}  // namespace tt
