#pragma once
// The persistent key-value store of the game's progress and settings: ints, floats and strings by key,
// kept in SQLite (<data dir>/settings.db, WAL journal).
//
// Reads come from an in-memory copy loaded at open, so a get never touches the disk. A set is visible at
// once and waits in a pending list; the engine commits that list in one transaction at the end of every
// frame (commitPending) and at every explicit save, pause and quit, so a killed process loses at most the
// frame in flight. Keys and values are always bound as statement parameters.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/core/StringMap.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
  public:
    using Value = std::variant<int, float, std::string>;

    // Opens (or creates) the store file, creating its folders. A file that cannot be opened or is not a
    // store of this game is renamed aside to "<file>.corrupt-<UTC yyyyMMddTHHmmssZ>", unchanged, with an
    // error line, and a fresh store starts at the path. When even that fails the store lives in memory
    // only (error line); the game always gets a usable store.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
    // A store that never touches the disk (tests, runs without a data folder).
    static std::unique_ptr<SettingsStore> inMemory();

    ~SettingsStore();  // commits what is pending
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // reading: a missing key, or a key that holds another type, reads as the default
    int getInt(std::string_view key, int def = 0);
    float getFloat(std::string_view key, float def = 0.0f);
    std::string getString(std::string_view key, std::string_view def = "");
    bool hasKey(std::string_view key) const;

    // writing: visible at once, durable at the next commit; a set of another type replaces the value
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // committing
    void save();           // explicit save, pause and quit: commit now
    void commitPending();  // end of each frame; nothing to do when nothing changed
    std::size_t pendingCount() const;

    // The file behind the store; empty when it lives in memory.
    const std::filesystem::path& file() const { return file_; }
    bool isPersistent() const { return db_ != nullptr; }
    std::size_t size() const { return values_.size(); }

    // The store game code reaches: the one the engine installed, else a lazily made in-memory store.
    static SettingsStore& current();
    static void setCurrent(SettingsStore* store);

    // Tests: drops the connection without committing, as a killed process would. The store stays usable
    // in memory; a reopen of the file shows what survived.
    void simulateCrash();

  private:
    template <class T>
    using KeyMap = StringMap<T>;

    SettingsStore() = default;

    bool connect(const std::filesystem::path& file, std::string* error);
    bool load(std::string* error);
    bool prepare(std::string* error);
    void close();
    template <class T>
    void set(std::string_view key, T value);
    template <class T>
    const T* typed(std::string_view key, const char* wanted);
    bool writePending();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;

    KeyMap<Value> values_;                  // what the game sees
    KeyMap<std::optional<Value>> pending_;  // changes since the last commit; nullopt deletes
    bool pendingDeleteAll_ = false;
    bool commitFailing_ = false;  // the failure was reported; report again only after a success
    std::unordered_set<std::string, StringHash, std::equal_to<>> typeWarned_;  // one warning per key
};

}  // namespace engine
