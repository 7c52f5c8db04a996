#include "engine/storage/prefs_store.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/log.h"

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

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(stmt, column)) : std::string();
}

// A stored value as the store holds it. Every storage type is kept, so nothing read is dropped and
// later overwritten unseen: BLOBs read as text, numbers outside int or float as their text.
PrefValue ReadValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                return static_cast<int>(v);
            }
            return std::to_string(v);
        }
        case SQLITE_FLOAT: {
            const double v = sqlite3_column_double(stmt, column);
            if (!std::isfinite(v) || std::abs(v) <= std::numeric_limits<float>::max())
                return static_cast<float>(v);
            return ColumnText(stmt, column);
        }
        default:
            return ColumnText(stmt, column);
    }
}

// Reads rows in the statement's order into `values` as far as the file allows; the last step's code.
int ReadRows(sqlite3* db, const char* sql, PrefValueMap& values) {
    Statement select(db, sql);
    if (!select) return sqlite3_errcode(db);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        // A damaged page can yield rows of nothing (a key and value are never NULL in a sound one).
        if (sqlite3_column_type(select.get(), 0) == SQLITE_NULL ||
            sqlite3_column_type(select.get(), 1) == SQLITE_NULL) {
            continue;
        }
        values.insert_or_assign(ColumnText(select.get(), 0), ReadValue(select.get(), 1));
    }
    return rc;
}

bool IsDamage(int code) {
    return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

enum class Verdict { Sound, Damaged, Unreadable };

Verdict VerdictOf(sqlite3* db) {
    return IsDamage(sqlite3_errcode(db)) ? Verdict::Damaged : Verdict::Unreadable;
}

// A truncated or damaged file can read as a whole (the scan just ends early, or never reaches the bad
// page): "PRAGMA quick_check" looks at every page.
Verdict QuickCheck(sqlite3* db, std::string* error) {
    Statement check(db, "PRAGMA quick_check;");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        if (error) *error = sqlite3_errmsg(db);
        return VerdictOf(db);
    }
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict == "ok") return Verdict::Sound;
    if (error) *error = "integrity check failed: " + verdict;
    return Verdict::Damaged;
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

// Moves a damaged store and its journal files aside so a fresh one can start without losing them:
// to "<name>.bad", or "<name>.bad2" and so on when an earlier one is still there. The name given to
// the store's new suffix, or nothing (and the reason) when it could not be moved.
std::optional<std::string> MoveAside(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    std::string suffix = ".bad";
    for (int n = 2; n <= 100 && std::filesystem::exists(file.string() + suffix, ec); ++n) {
        suffix = ".bad" + std::to_string(n);
    }
    std::filesystem::rename(file, file.string() + suffix, ec);
    if (ec) {
        if (error) *error = "cannot move it aside: " + ec.message();
        return std::nullopt;
    }
    for (const char* journal : {"-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + journal;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, from.string() + suffix, ec);
        if (ec) std::filesystem::remove(from, ec);  // a stale journal must not meet the fresh store
    }
    return suffix;
}

// The rows of a copy of `from` padded to whole pages with `fill` bytes, read from both ends so that
// one bad page in the middle loses only the rows on it. The copy takes the journal along.
PrefValueMap ReadPaddedCopy(const std::filesystem::path& from, const std::filesystem::path& wal,
                            std::uintmax_t padding, char fill, std::uint32_t pages) {
    const std::filesystem::path copy = from.string() + ".salvage";
    std::error_code ec;
    std::filesystem::copy_file(from, copy, std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::copy_file(wal, copy.string() + "-wal", std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (std::FILE* out = std::fopen(copy.c_str(), "ab")) {
        for (std::uintmax_t i = 0; i < padding; ++i) std::fputc(fill, out);
        std::fclose(out);
    }
    // A header that still counts the pages cut off makes SQLite refuse every read: it is told the
    // size the copy has.
    if (std::FILE* out = std::fopen(copy.c_str(), "r+b"); out && pages > 0) {
        const unsigned char count[4] = {
            static_cast<unsigned char>(pages >> 24), static_cast<unsigned char>(pages >> 16),
            static_cast<unsigned char>(pages >> 8), static_cast<unsigned char>(pages)};
        if (std::fseek(out, 28, SEEK_SET) == 0) std::fwrite(count, 1, sizeof(count), out);
        std::fclose(out);
    } else if (out) {
        std::fclose(out);
    }
    PrefValueMap values;
    if (sqlite3* db = OpenDatabase(copy.string(), nullptr, SQLITE_OPEN_READWRITE)) {
        if (ReadRows(db, "SELECT key, value FROM prefs ORDER BY key;", values) != SQLITE_DONE) {
            ReadRows(db, "SELECT key, value FROM prefs ORDER BY key DESC;", values);
        }
        sqlite3_close(db);
    }
    for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(copy.string() + part, ec);
    return values;
}

// Every row that can still be read from a store moved aside with `suffix`. A file cut inside a page
// reads as if zeros followed, which can turn the cut page's rows into rows with damaged values: the
// file is read twice, padded once with zeros and once with other bytes, and only rows that read the
// same both times are kept.
PrefValueMap SalvageRows(const std::filesystem::path& file, const std::string& suffix) {
    const std::filesystem::path aside = file.string() + suffix;
    const std::filesystem::path wal = file.string() + "-wal" + suffix;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(aside, ec);
    if (ec) return {};
    std::uint8_t header[18] = {};
    if (std::FILE* in = std::fopen(aside.c_str(), "rb")) {
        if (std::fread(header, 1, sizeof(header), in) != sizeof(header)) header[16] = header[17] = 0;
        std::fclose(in);
    }
    const unsigned stored = header[16] << 8 | header[17];
    const std::uintmax_t pageSize = stored == 1 ? 65536 : stored;
    const std::uintmax_t padding = pageSize >= 512 && size % pageSize ? pageSize - size % pageSize : 0;
    const auto pages = static_cast<std::uint32_t>(pageSize >= 512 ? (size + padding) / pageSize : 0);
    PrefValueMap values = ReadPaddedCopy(aside, wal, padding, '\0', pages);
    if (padding == 0) return values;
    const PrefValueMap other = ReadPaddedCopy(aside, wal, padding, '\xa5', pages);
    std::erase_if(values, [&](const auto& entry) {
        const auto it = other.find(entry.first);
        return it == other.end() || it->second != entry.second;
    });
    return values;
}

template <class Number>
bool ParseWhole(const std::string& text, Number& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A stored value read as another type, where the meaning is clear: "0" or 1.0 as the int 0 or 1.
std::optional<int> AsInt(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) {
        if (std::isfinite(*f) && std::trunc(*f) == *f && *f >= -2147483648.0f && *f < 2147483648.0f) {
            return static_cast<int>(*f);
        }
        return std::nullopt;
    }
    int parsed;
    if (ParseWhole(std::get<std::string>(value), parsed)) return parsed;
    return std::nullopt;
}

std::optional<float> AsFloat(const PrefValue& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    float parsed;
    if (ParseWhole(std::get<std::string>(value), parsed) && std::isfinite(parsed)) return parsed;
    return std::nullopt;
}

bool UsableAs(const PrefValue& stored, const PrefValue& wanted) {
    if (std::holds_alternative<int>(wanted)) return AsInt(stored).has_value();
    if (std::holds_alternative<float>(wanted)) return AsFloat(stored).has_value();
    return std::holds_alternative<std::string>(stored);
}

}  // namespace

PrefsStore::PrefsStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

PrefsStore::~PrefsStore() { sqlite3_close(db_); }

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    std::string openError;
    sqlite3* db = OpenDatabase(file.string(), &openError);
    if (!db) {
        if (error) *error = openError;
        return nullptr;
    }
    std::unique_ptr<PrefsStore> store(new PrefsStore(db, file));
    const bool read = Configure(db, &openError) && store->LoadAll(&openError);
    const Verdict verdict = read ? QuickCheck(db, &openError) : VerdictOf(db);
    if (verdict == Verdict::Sound) return store;
    if (verdict == Verdict::Unreadable) {
        // Only a damaged file is replaced; a busy or unreadable one is left alone.
        if (error) *error = openError;
        return nullptr;
    }
    store.reset();
    return StartOver(file, openError, error);
}

std::unique_ptr<PrefsStore> PrefsStore::StartOver(const std::filesystem::path& file,
                                                  const std::string& damage, std::string* error) {
    const std::string what = "damaged store (" + damage + ")";
    std::string problem;
    const auto suffix = MoveAside(file, &problem);
    if (!suffix) {
        if (error) *error = what + " " + problem;
        return nullptr;
    }
    const std::string moved = what + " moved aside to \"" + file.filename().string() + *suffix + "\"";
    PrefValueMap values = SalvageRows(file, *suffix);
    sqlite3* db = OpenDatabase(file.string(), &problem);
    if (!db) {
        if (error) *error = moved + ", but a fresh store cannot be created: " + problem;
        return nullptr;
    }
    std::unique_ptr<PrefsStore> store(new PrefsStore(db, file));
    if (!Configure(db, &problem)) {
        if (error) *error = moved + ", but a fresh store cannot be set up: " + problem;
        return nullptr;
    }
    const std::size_t recovered = values.size();
    store->values_ = std::move(values);
    store->MarkAllChanged();
    std::string outcome = moved + "; ";
    if (recovered == 0) {
        outcome += "no values could be recovered";
    } else if (store->Commit(&problem) == SQLITE_OK) {
        store->changedKeys_.clear();
        store->clearedAll_ = false;
        outcome += std::to_string(recovered) + " values recovered into a fresh store";
    } else {
        outcome += std::to_string(recovered) + " values recovered but not yet saved: " + problem;
    }
    if (error) *error = outcome;
    return store;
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
    values_.clear();
    if (ReadRows(db_, "SELECT key, value FROM prefs;", values_) == SQLITE_DONE) return true;
    if (error) *error = sqlite3_errmsg(db_);
    return false;
}

void PrefsStore::MarkAllChanged() {
    clearedAll_ = true;
    changedKeys_.clear();
    for (const auto& entry : values_) changedKeys_.insert_or_assign(entry.first, true);
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        if (!UsableAs(it->second, value) && KeepAside(key)) {
            log::Warn("Preference \"{}\" held a value of another type; kept it under \"{}.bad\"", key, key);
            it = values_.find(key);
        }
        it->second = std::move(value);
    }
    changedKeys_.insert_or_assign(std::string(key), true);
}

bool PrefsStore::KeepAside(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    const std::string badKey = std::string(key) + ".bad";
    values_.insert_or_assign(badKey, it->second);
    changedKeys_.insert_or_assign(badKey, true);
    return true;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : AsInt(it->second).value_or(defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : AsFloat(it->second).value_or(defaultValue);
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
    std::string problem;
    const int code = Commit(&problem);
    if (code == SQLITE_OK) {
        changedKeys_.clear();
        clearedAll_ = false;
        return true;
    }
    if (file_ != ":memory:" && IsDamage(code)) return SaveIntoFreshStore(problem, error);
    if (error) *error = problem;
    return false;
}

// The file reads but every write fails as damaged: it is moved aside and everything the game holds
// now is written once into a fresh file. The changes stay pending when even that fails.
bool PrefsStore::SaveIntoFreshStore(const std::string& damage, std::string* error) {
    const std::string what = "store damaged (" + damage + ")";
    std::string problem;
    sqlite3_close(db_);
    db_ = nullptr;
    const auto suffix = MoveAside(file_, &problem);
    if (!suffix) {
        db_ = OpenDatabase(file_.string(), nullptr);
        if (error) *error = what + ", nothing saved: " + problem;
        return false;
    }
    const std::string moved = what + " and moved aside to \"" + file_.filename().string() + *suffix + "\"";
    db_ = OpenDatabase(file_.string(), &problem);
    if (!db_ || !Configure(db_, &problem)) {
        if (error) *error = moved + ", nothing saved: " + problem;
        return false;
    }
    MarkAllChanged();
    if (Commit(&problem) != SQLITE_OK) {
        if (error) *error = moved + ", saving into a fresh store failed: " + problem;
        return false;
    }
    changedKeys_.clear();
    clearedAll_ = false;
    log::Error("Preference store {}: {}; saved everything into a fresh store", file_.string(), moved);
    return true;
}

int PrefsStore::Commit(std::string* error) {
    if (!db_) {
        if (error) *error = "no store file is open";
        return SQLITE_CANTOPEN;
    }
    auto failed = [&] {
        const int code = sqlite3_extended_errcode(db_);  // before the rollback replaces it
        Exec(db_, "ROLLBACK;", nullptr);
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };
    if (!Exec(db_, "BEGIN IMMEDIATE;", error)) return sqlite3_extended_errcode(db_);
    if (!WriteChanges(error) || !Exec(db_, "COMMIT;", error)) return failed();
    return SQLITE_OK;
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
