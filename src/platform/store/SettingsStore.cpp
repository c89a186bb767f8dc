#include "platform/store/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>

#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks a database file as a settings store of this game ("DHST"); any other non-empty database found at
// the path belongs to someone else and is not touched.
constexpr int kApplicationId = 0x44485354;
constexpr int kSchemaVersion = 1;

// The value column has no declared type, so each value keeps its own storage class: INTEGER for ints,
// REAL for floats, TEXT for strings.
constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

SettingsStore* g_installed = nullptr;

// What an open attempt found: a store to use, a file that is not a usable store (moved aside), or a
// store that is fine but cannot be used now (locked, disk full, read-only), which is left alone.
enum class OpenResult { Ok, NotAStore, Unavailable };

OpenResult classify(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return OpenResult::Unavailable;
        default:
            return OpenResult::NotAStore;
    }
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += std::string(suffix);
    return out;
}

bool pathPresent(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// The store's file or one of its journal files that this process may not read and write: such a store
// belongs to someone else now (another user, a changed mode) and is not ours to move.
std::optional<fs::path> deniedPath(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path p = withSuffix(file, suffix);
        if (pathPresent(p) && ::access(p.c_str(), R_OK | W_OK) != 0) return p;
    }
    return std::nullopt;
}

// A copy of a store left with its write-ahead log (the last run did not close it), taken before any
// connection reads it: opening replays the log into the shared index, and closing would write the log
// into the store and delete it. If the store proves damaged, this copy is what goes aside.
class Snapshot {
  public:
    static std::optional<Snapshot> take(const fs::path& file) {
        if (!pathPresent(withSuffix(file, "-wal"))) return std::nullopt;
        Snapshot snap(withSuffix(file, ".unchecked"));
        snap.kept_ = true;  // a partial copy is removed again
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path from = withSuffix(file, suffix);
            if (!pathPresent(from)) continue;
            std::error_code ec;
            fs::copy_file(from, withSuffix(snap.base_, suffix), fs::copy_options::overwrite_existing, ec);
            if (ec) return std::nullopt;  // without room for a copy the store is opened as it is
        }
        return snap;
    }
    Snapshot(Snapshot&& other) noexcept : base_(std::move(other.base_)), kept_(other.kept_) {
        other.kept_ = false;
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    Snapshot& operator=(Snapshot&&) = delete;
    ~Snapshot() {
        if (!kept_) return;
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(withSuffix(base_, suffix), ec);
    }
    const fs::path& base() const { return base_; }
    // The copy now lives under other names.
    void release() { kept_ = false; }

  private:
    explicit Snapshot(fs::path base) : base_(std::move(base)) {}
    fs::path base_;
    bool kept_ = false;
};

// Moves the unreadable store and the journal files that belong to it to a free ".corrupt-<stamp>" name
// beside it, keeping their bytes: by renaming them, or, when a snapshot was taken before opening, by
// renaming the snapshot and removing the files a connection may have touched since.
std::optional<fs::path> moveAside(const fs::path& file, std::optional<Snapshot>& snapshot,
                                  std::string* error) {
    const std::string base = file.filename().string() + ".corrupt-" + utcStamp();
    fs::path aside = file.parent_path() / base;
    for (int n = 2; pathPresent(aside) || pathPresent(withSuffix(aside, "-wal")); ++n) {
        aside = file.parent_path() / (base + "-" + std::to_string(n));
    }
    const fs::path from = snapshot ? snapshot->base() : file;
    std::error_code ec;
    fs::rename(from, aside, ec);
    if (ec) {
        *error = ec.message();
        return std::nullopt;
    }
    // A write-ahead log left beside the old file must not be replayed into the fresh store.
    for (const char* suffix : kCompanions) {
        const fs::path extra = withSuffix(from, suffix);
        if (!pathPresent(extra)) continue;
        fs::rename(extra, withSuffix(aside, suffix), ec);
        if (ec) {
            *error = "cannot move " + extra.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    if (snapshot) {
        snapshot->release();
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(withSuffix(file, suffix), ec);
    }
    return aside;
}

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { prepared_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // The next row (SQLITE_ROW), the end (SQLITE_DONE), or the error of preparing or stepping.
    int step() { return prepared_ == SQLITE_OK ? sqlite3_step(stmt_) : prepared_; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepared_ = SQLITE_OK;
};

std::string columnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

bool exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

const char* typeName(const SettingsStore::Value& v) {
    switch (v.index()) {
        case 0:
            return "an int";
        case 1:
            return "a float";
        default:
            return "a string";
    }
}

template <class T>
bool sameValue(const SettingsStore::Value& stored, const T& value) {
    const T* old = std::get_if<T>(&stored);
    if (!old) return false;
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::uint32_t>(*old) == std::bit_cast<std::uint32_t>(value);
    } else {
        return *old == value;
    }
}

}  // namespace

// ---- opening -----------------------------------------------------------------------------------------

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore());
}

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    if (file.has_parent_path() && !Files::createDirectories(file.parent_path())) {
        Log::error("Settings store: cannot create the folder {0}; settings are kept in memory only this run",
                   file.parent_path().string());
        return store;
    }
    std::optional<Snapshot> snapshot = Snapshot::take(file);
    std::string why;
    const auto attempt = [&] {
        why.clear();
        store->values_.clear();
        if (store->connect(file, &why)) return OpenResult::Ok;
        store->close();
        constexpr std::string_view kUnavailable = "unavailable: ";
        if (why.rfind(kUnavailable, 0) != 0) return OpenResult::NotAStore;
        why.erase(0, kUnavailable.size());
        return OpenResult::Unavailable;
    };
    OpenResult result = attempt();
    if (result == OpenResult::Ok) return store;
    if (result == OpenResult::NotAStore) {
        if (const std::optional<fs::path> denied = deniedPath(file)) {
            result = OpenResult::Unavailable;
            why = "no permission to read and write " + denied->string();
        }
    }
    if (result == OpenResult::Unavailable || !pathPresent(file)) {
        Log::error(
            "Settings store {0} cannot be used ({1}); it is left untouched and settings are kept in "
            "memory only this run",
            file.string(), why);
        return store;
    }
    store->values_.clear();
    std::string moveError;
    const std::optional<fs::path> aside = moveAside(file, snapshot, &moveError);
    if (!aside) {
        Log::error(
            "Settings store {0} is not readable ({1}) and cannot be moved aside ({2}); it is left "
            "untouched and settings are kept in memory only this run",
            file.string(), why, moveError);
        return store;
    }
    Log::error("Settings store {0} is not readable ({1}); moved it aside to {2} and starting with defaults",
               file.string(), why, aside->string());
    result = attempt();
    if (result != OpenResult::Ok) {
        store->values_.clear();
        Log::error("Settings store {0} cannot be created ({1}); settings are kept in memory only this run",
                   file.string(), why);
    }
    return store;
}

// Opens the file and checks it is a store of this game before anything is written to it, loads every
// value, then switches on the write-ahead log. On failure *error starts with "unavailable: " when the
// file must be left alone (locked, full disk, read-only) rather than moved aside.
bool SettingsStore::connect(const fs::path& file, std::string* error) {
    const auto fail = [&](int rc, const std::string& what) {
        // Whatever was found, closing this connection must not write the log into the file or delete it.
        if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        *error = (classify(rc) == OpenResult::Unavailable ? "unavailable: " : "") + what;
        return false;
    };
    const bool existed = pathPresent(file);
    const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return fail(existed || rc != SQLITE_CANTOPEN ? rc : SQLITE_IOERR, "cannot open: " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);

    int applicationId = 0;
    {
        Statement s(db_, "PRAGMA application_id");
        const int r = s.step();
        if (r != SQLITE_ROW) return fail(r, sqlite3_errmsg(db_));
        applicationId = sqlite3_column_int(s.get(), 0);
    }
    int objects = 0;
    {
        Statement s(db_, "SELECT count(*) FROM sqlite_schema");
        const int r = s.step();
        if (r != SQLITE_ROW) return fail(r, sqlite3_errmsg(db_));
        objects = sqlite3_column_int(s.get(), 0);
    }
    const bool fresh = objects == 0;
    if (!fresh && applicationId != kApplicationId) {
        return fail(SQLITE_NOTADB, "a database that is not a settings store of this game");
    }
    if (!fresh) {
        Statement s(db_, "PRAGMA quick_check");
        const int r = s.step();
        if (r != SQLITE_ROW) return fail(r, sqlite3_errmsg(db_));
        const std::string verdict = columnText(s.get(), 0);
        if (verdict != "ok") return fail(SQLITE_CORRUPT, "damaged: " + verdict);
        if (!load(error)) return false;
    }

    std::string why;
    {
        Statement s(db_, "PRAGMA journal_mode=WAL");
        const int r = s.step();
        if (r != SQLITE_ROW)
            return fail(r, std::string("cannot switch on the write-ahead log: ") + sqlite3_errmsg(db_));
        const std::string mode = columnText(s.get(), 0);
        if (mode != "wal")
            Log::warning("Settings store {0}: journal mode {1} instead of wal", file.string(), mode);
    }
    if (!exec(db_, "PRAGMA synchronous=NORMAL", &why)) return fail(sqlite3_errcode(db_), why);
    if (fresh) {
        const std::string setup = std::string("BEGIN IMMEDIATE;") + kCreateSchema +
                                  ";PRAGMA application_id=" + std::to_string(kApplicationId) +
                                  ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";COMMIT;";
        if (!exec(db_, setup.c_str(), &why)) {
            const int code = sqlite3_errcode(db_);
            exec(db_, "ROLLBACK", nullptr);
            return fail(code, "cannot create the table: " + why);
        }
    }
    if (!prepare(error)) return false;
    file_ = file;
    return true;
}

bool SettingsStore::load(std::string* error) {
    Statement s(db_, "SELECT key, value FROM settings");
    int r;
    while ((r = s.step()) == SQLITE_ROW) {
        std::string key = columnText(s.get(), 0);
        switch (sqlite3_column_type(s.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(s.get(), 1);
                values_.insert_or_assign(std::move(key), static_cast<int>(std::clamp<sqlite3_int64>(
                                                             v, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max())));
                break;
            }
            case SQLITE_FLOAT:
                values_.insert_or_assign(std::move(key),
                                         static_cast<float>(sqlite3_column_double(s.get(), 1)));
                break;
            case SQLITE_TEXT:
                values_.insert_or_assign(std::move(key), columnText(s.get(), 1));
                break;
            case SQLITE_NULL:
                // SQLite keeps a NaN as NULL; only a float can have been written so.
                values_.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
                break;
            default:
                Log::warning(
                    "Settings store: key \"{0}\" holds a value of no known type; it reads as missing", key);
                break;
        }
    }
    if (r != SQLITE_DONE) {
        values_.clear();
        *error = (classify(r) == OpenResult::Unavailable ? "unavailable: " : "") +
                 std::string("cannot read the settings: ") + sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SettingsStore::prepare(std::string* error) {
    const auto one = [&](const char* sql, sqlite3_stmt** out) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        if (rc == SQLITE_OK) return true;
        *error = (classify(rc) == OpenResult::Unavailable ? "unavailable: " : "") +
                 std::string("cannot prepare: ") + sqlite3_errmsg(db_);
        return false;
    };
    return one("INSERT INTO settings (key, value) VALUES (?1, ?2) "
               "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
               &upsert_) &&
           one("DELETE FROM settings WHERE key = ?1", &erase_) && one("DELETE FROM settings", &eraseAll_);
}

void SettingsStore::close() {
    for (sqlite3_stmt** s : {&upsert_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SettingsStore::~SettingsStore() {
    commitPending();
    close();
    if (g_installed == this) g_installed = nullptr;
}

// ---- reading -------------------------------------------------------------------------------------------

template <class T>
const T* SettingsStore::typed(std::string_view key, const char* wanted) {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (const T* v = std::get_if<T>(&it->second)) return v;
    if (typeWarned_.find(key) == typeWarned_.end()) {
        typeWarned_.emplace(key);
        Log::warning("Settings key \"{0}\" holds {1}, read as {2}; the reader's default is used", key,
                     typeName(it->second), wanted);
    }
    return nullptr;
}

int SettingsStore::getInt(std::string_view key, int def) {
    const int* v = typed<int>(key, "an int");
    return v ? *v : def;
}

float SettingsStore::getFloat(std::string_view key, float def) {
    const float* v = typed<float>(key, "a float");
    return v ? *v : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) {
    const std::string* v = typed<std::string>(key, "a string");
    return v ? *v : std::string(def);
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// ---- writing -------------------------------------------------------------------------------------------

template <class T>
void SettingsStore::set(std::string_view key, T value) {
    auto it = values_.find(key);
    if (it != values_.end() && sameValue(it->second, value)) return;
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Value(std::move(value))).first;
    } else {
        it->second.template emplace<T>(std::move(value));
        if (auto w = typeWarned_.find(key); w != typeWarned_.end()) typeWarned_.erase(w);
    }
    if (auto p = pending_.find(key); p != pending_.end()) {
        p->second = it->second;
    } else {
        pending_.emplace(it->first, it->second);
    }
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, value);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    set(key, value);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void SettingsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    if (auto w = typeWarned_.find(key); w != typeWarned_.end()) typeWarned_.erase(w);
    if (auto p = pending_.find(key); p != pending_.end()) {
        p->second.reset();
    } else {
        pending_.emplace(it->first, std::nullopt);
    }
    values_.erase(it);
}

void SettingsStore::deleteAll() {
    if (!values_.empty() || !pending_.empty()) pendingDeleteAll_ = true;
    values_.clear();
    pending_.clear();
    typeWarned_.clear();
}

// ---- committing ----------------------------------------------------------------------------------------

void SettingsStore::save() {
    commitPending();
}

std::size_t SettingsStore::pendingCount() const {
    return pending_.size() + (pendingDeleteAll_ ? 1 : 0);
}

void SettingsStore::commitPending() {
    if (pending_.empty() && !pendingDeleteAll_) return;
    if (!db_ || writePending()) {
        pending_.clear();
        pendingDeleteAll_ = false;
        if (commitFailing_) {
            Log::info("Settings store {0}: saving works again", file_.string());
            commitFailing_ = false;
        }
    }
}

// Writes every pending change in one transaction. On failure nothing is written, the changes stay
// pending for the next commit and one error line reports the failure.
bool SettingsStore::writePending() {
    std::string why;
    const auto run = [this](sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE;
    };
    bool ok = exec(db_, "BEGIN IMMEDIATE", &why);
    if (ok) {
        if (pendingDeleteAll_) ok = run(eraseAll_);
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            const std::string& key = it->first;
            if (!it->second) {
                sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                ok = run(erase_);
                continue;
            }
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            const Value& v = *it->second;
            if (const int* i = std::get_if<int>(&v)) {
                sqlite3_bind_int64(upsert_, 2, *i);
            } else if (const float* f = std::get_if<float>(&v)) {
                sqlite3_bind_double(upsert_, 2, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(v);
                sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            ok = run(upsert_);
        }
        if (!ok) why = sqlite3_errmsg(db_);
        if (ok) ok = exec(db_, "COMMIT", &why);
        if (!ok) exec(db_, "ROLLBACK", nullptr);
    }
    if (!ok && !commitFailing_) {
        Log::error(
            "Settings store {0}: cannot save {1} change(s) ({2}); they stay in memory and are tried again",
            file_.string(), pendingCount(), why);
        commitFailing_ = true;
    }
    return ok;
}

void SettingsStore::simulateCrash() {
    close();
    pending_.clear();
    pendingDeleteAll_ = false;
}

// ---- the current store ---------------------------------------------------------------------------------

SettingsStore& SettingsStore::current() {
    if (g_installed) return *g_installed;
    static std::unique_ptr<SettingsStore> lazy = inMemory();
    return *lazy;
}

void SettingsStore::setCurrent(SettingsStore* store) {
    g_installed = store;
}

}  // namespace engine
