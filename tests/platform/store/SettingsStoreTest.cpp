/*
 * Exercises a key-value settings store kept in an SQLite file, mostly by writing, closing and
 * opening it again. Sets go to memory at once and reach the file on save(), on commitPending() or
 * when the store is destroyed. The rest concerns what open() does with a file it cannot use: a
 * damaged or foreign one is moved aside unchanged and replaced, while a locked or forbidden one
 * stays in place and the run keeps its settings in memory. Several tests use SQLite directly to
 * bring about those states.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The "nested" folder does not exist yet, so open() has to create it.
        file = dir / "nested" / "settings.db";
        Log::setConsoleEnabled(false);
    }
    void TearDown() override { Log::setConsoleEnabled(true); }

    std::unique_ptr<SettingsStore> reopen(std::unique_ptr<SettingsStore>& store) {
        // The old store must be closed before the file is opened again; destroying it also commits
        // what was still pending.
        store.reset();
        return SettingsStore::open(file);
    }

    // Files beside the store whose names mark them as moved aside: "settings.db.corrupt-yyyyMMddTHHmmssZ".
    std::vector<fs::path> asideFiles() const {
        const auto isAsideName = [](const std::string& name) {
            // In the pattern a 'd' stands for one digit, and other characters must match exactly.
            const std::string prefix = "settings.db.corrupt-";
            const std::string pattern =
                "dddddddd"
                "Tdddddd"
                "Z";
            // Comparing the full length first keeps the indexing below in bounds, and it leaves
            // out a moved log, whose name carries a further "-wal".
            if (name.size() != prefix.size() + pattern.size() ||
                name.compare(0, prefix.size(), prefix) != 0) {
                return false;
            }
            for (std::size_t i = 0; i < pattern.size(); ++i) {
                const char c = name[prefix.size() + i];
                // isdigit() is undefined for negative values, which a plain char can have, hence
                // the cast.
                if (pattern[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != pattern[i])
                    return false;
            }
            return true;
        };
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(file.parent_path())) {
            if (isAsideName(e.path().filename().string())) out.push_back(e.path());
        }
        return out;
    }

    static void writeBytes(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // A store of `keys` strings whose last run ended without closing it: the newest change is only in
    // the write-ahead log beside it, with the log's shared index.
    void leaveWithLog(int keys) {
        {
            // The block closes this store before SQLite opens the file on its own.
            auto s = SettingsStore::open(file);
            for (int i = 0; i < keys; ++i) s->setString("key" + std::to_string(i), std::string(200, 'v'));
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // Normally the last connection to close copies the log into the database and deletes it.
        // This switch turns that off, so the update below stays in the "-wal" file as after a
        // killed run.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE settings SET value = 'newest' WHERE key = 'key0'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        // A failed ASSERT here returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(fs::exists(withSuffix(file, "-wal")));
        ASSERT_TRUE(fs::exists(withSuffix(file, "-shm")));
    }
    // Files of the copy taken while a store with its log is checked.
    int uncheckedCopies() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(file.parent_path()))
            n += e.path().filename().string().find("unchecked") != std::string::npos;
        return n;
    }
    static fs::path withSuffix(const fs::path& p, const char* suffix) {
        fs::path out = p;
        // += appends to the file name itself, where / would start a new path component.
        out += suffix;
        return out;
    }

    // dir is initialised from tmp, so tmp has to be declared first.
    test_support::TempDir tmp{"dh-store"};
    fs::path dir = tmp.path();
    fs::path file;
};

TEST_F(SettingsStoreTest, ValuesOfEachTypeSurviveAReopen) {
    auto store = SettingsStore::open(file);
    ASSERT_TRUE(store->isPersistent());
    const std::vector<int> ints = {0, 1, -1, 2000, INT_MAX, INT_MIN};
    const std::vector<float> floats = {0.0f,
                                       1.5f,
                                       0.1f,
                                       -2.75f,
                                       1e-38f,
                                       3.4028235e38f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity()};
    // The last string is built with its length of 10, because a plain literal would end at the
    // embedded nul and never test it.
    const std::vector<std::string> strings = {"", "12/31/2024 23:59:59", "Spinne \xc3\xbc \xe2\x9c\x93",
                                              std::string("nul\0inside", 10)};
    for (std::size_t i = 0; i < ints.size(); ++i) store->setInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) store->setFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i)
        store->setString("string" + std::to_string(i), strings[i]);
    // NaN is unequal even to itself, so it is kept out of the list and checked with isnan() below.
    store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->save();

    LogCapture capture;
    store = reopen(store);
    EXPECT_EQ(capture.size(), 0u);
    // The default of 7 is not among the stored values, so a lost key cannot pass as a correct
    // read.
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(store->getInt("int" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(store->getFloat("float" + std::to_string(i), 7.0f), floats[i]) << i;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(store->getString("string" + std::to_string(i), "x"), strings[i]) << i;
    }
    EXPECT_TRUE(std::isnan(store->getFloat("nan", 7.0f)));
    // 6 ints + 8 floats + 4 strings + the NaN = 19 keys.
    EXPECT_EQ(store->size(), ints.size() + floats.size() + strings.size() + 1);
}

TEST_F(SettingsStoreTest, MissingKeysReadTheReadersDefault) {
    auto store = SettingsStore::inMemory();
    EXPECT_EQ(store->getInt("Gold"), 0);
    EXPECT_EQ(store->getInt("DifficultyLevel", 1), 1);
    EXPECT_EQ(store->getFloat("Senstivity", 1.5f), 1.5f);
    EXPECT_EQ(store->getFloat("SlidingSpeed"), 0.0f);
    EXPECT_EQ(store->getString("Gift_NextTime", "none"), "none");
    EXPECT_EQ(store->getString("Gift_NextTime"), "");
    // Reading with a default does not create the key.
    EXPECT_FALSE(store->hasKey("Gold"));
    EXPECT_FALSE(store->isPersistent());
}

TEST_F(SettingsStoreTest, ReadingAnotherTypeGivesTheDefaultAndOneWarningPerKey) {
    auto store = SettingsStore::open(file);
    store->setFloat("Music", 0.5f);
    store->setInt("Gold", 2000);
    LogCapture capture;
    EXPECT_EQ(store->getInt("Music", 7), 7);
    EXPECT_EQ(store->getInt("Music", 7), 7);
    EXPECT_EQ(store->getString("Gold", "d"), "d");
    EXPECT_EQ(store->getFloat("Gold", 2.0f), 2.0f);
    // Two keys, two warnings: the second int read of Music adds none, nor does reading Gold as a
    // float after reading it as a string. The last also shows that an int is not converted to a
    // float.
    EXPECT_EQ(capture.count(LogLevel::Warning), 2);
    EXPECT_TRUE(capture.contains(
        "Settings key \"Music\" holds a float, read as an int; the reader's default is used"));
    EXPECT_TRUE(store->hasKey("Music"));

    // A set of another type replaces value and type, across a reopen too.
    store->setString("Music", "loud");
    store->save();
    store = reopen(store);
    EXPECT_EQ(store->getString("Music"), "loud");
    EXPECT_EQ(store->getFloat("Music", 9.0f), 9.0f);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    auto store = SettingsStore::open(file);
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->setString("c", "3");
    store->save();
    store->deleteKey("b");
    // Deleting a key that was never set is accepted and changes nothing.
    store->deleteKey("never-set");
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_EQ(store->getInt("b", -1), -1);
    store->save();
    store = reopen(store);
    EXPECT_TRUE(store->hasKey("a"));
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_TRUE(store->hasKey("c"));

    store->setInt("b", 5);  // set then deleteAll then set again, all in one frame
    store->deleteAll();
    EXPECT_EQ(store->size(), 0u);
    store->setInt("d", 4);
    store->commitPending();
    store = reopen(store);
    // a and c were already in the file and b was only pending; deleteAll() cleared all three, and
    // d was set after it.
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->getInt("d"), 4);
}

TEST_F(SettingsStoreTest, KeysAndValuesAreDataNotSql) {
    // Quotes, statement ends, wildcards, a parameter marker and the empty key would change the
    // meaning of a statement if they were pasted into its text instead of being bound.
    const std::vector<std::string> keys = {
        "Box1 Opened",
        "it's",
        "\"quoted\"",
        "'; DROP TABLE settings; --",
        "Robert'); DELETE FROM settings;--",
        "",
        "lockform13",
        "Gun3_Skin2_Unlocked",
        "100%_done",
        "?1",
        "\xe2\x9c\x93 key",
    };
    auto store = SettingsStore::open(file);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Numbering from 1 keeps the values apart from 0, which a missing key would return.
        store->setInt(keys[i], static_cast<int>(i) + 1);
        store->setString(keys[i] + "/text", keys[i]);  // the hostile text as a value too
    }
    store->save();
    store = reopen(store);
    EXPECT_EQ(store->size(), keys.size() * 2);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->getInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
        EXPECT_EQ(store->getString(keys[i] + "/text"), keys[i]);
    }
    // Spliced into a WHERE clause this would match each row, so the delete below would empty the
    // table; instead exactly one key, "it's", is gone at the end.
    EXPECT_FALSE(store->hasKey("x' OR '1'='1"));
    store->deleteKey("x' OR '1'='1");
    store->deleteKey("it's");
    store->save();
    store = reopen(store);
    EXPECT_EQ(store->size(), keys.size() * 2 - 1);
}

TEST_F(SettingsStoreTest, SetsAreVisibleAtOnceAndDurableAfterTheFrameCommit) {
    auto store = SettingsStore::open(file);
    store->setInt("Gold", 100);
    store->save();
    store->setInt("Gold", 250);
    store->setInt("GemCount", 5);
    EXPECT_EQ(store->getInt("Gold"), 250);
    EXPECT_EQ(store->pendingCount(), 2u);

    // The two pending sets are lost, as the old Gold value and the missing GemCount show
    // afterwards.
    store->simulateCrash();  // killed before the end of the frame
    // Unlike reopen(), this opens the file before the assignment destroys the old store, so the
    // crashed store must neither hold the file nor commit when it goes.
    store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("Gold"), 100);
    EXPECT_FALSE(store->hasKey("GemCount"));

    store->setInt("Gold", 300);
    store->setInt("Gold", 300);  // the same value again is no change
    EXPECT_EQ(store->pendingCount(), 1u);
    store->commitPending();  // end of frame
    EXPECT_EQ(store->pendingCount(), 0u);
    store->simulateCrash();
    store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("Gold"), 300);
}

TEST_F(SettingsStoreTest, AZeroByteFileIsAFreshStore) {
    // SQLite itself takes an empty file for an empty database, so this is not damage and nothing
    // is moved aside.
    writeBytes(file, "");
    LogCapture capture;
    auto store = SettingsStore::open(file);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(capture.count(LogLevel::Error), 0);
    EXPECT_TRUE(asideFiles().empty());
}

// Each maker leaves something at the store's path that must not be read as a store.
struct Unreadable {
    const char* name;
    // Gets the store's path while its folder is missing, so each maker creates the folder too,
    // directly or by opening a store.
    std::function<void(const fs::path&)> make;
};

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideUnchangedAndTheGameGoesOnWithDefaults) {
    const std::vector<Unreadable> cases = {
        {"garbage bytes",
         [](const fs::path& p) {
             std::string bytes;
             // Since 37 is odd, the sequence runs through all 256 byte values before repeating. It
             // starts with 11, 48, 85, which is not how an SQLite file begins.
             for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 37 + 11) % 256);
             writeBytes(p, bytes);
         }},
        {"truncated store",
         [](const fs::path& p) {
             {
                 auto s = SettingsStore::open(p);
                 // 400 values of 200 bytes are 80,000 bytes, so halving the file cuts off pages
                 // that hold data.
                 for (int i = 0; i < 400; ++i) s->setString("key" + std::to_string(i), std::string(200, 'v'));
             }
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
        {"foreign schema",
         [](const fs::path& p) {
             // This is a sound SQLite file that simply lacks the settings table, so a check of the
             // file format alone would let it through.
             fs::create_directories(p.parent_path());
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db,
                                    "CREATE TABLE players (name TEXT, score INTEGER);"
                                    "INSERT INTO players VALUES ('ann', 12);",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, otherwise files moved aside earlier would spoil
        // the count of one.
        fs::remove_all(dir);
        c.make(file);
        // Taken before open(), as the reference for the copy that was moved aside.
        const std::optional<std::string> before = Files::readAll(file);
        ASSERT_TRUE(before);

        LogCapture capture;
        auto store = SettingsStore::open(file);
        const std::vector<fs::path> aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Files::readAll(aside[0]), before) << "kept byte for byte";
        ASSERT_EQ(capture.count(LogLevel::Error), 1);
        // The error has to name both the store's path and the new one, so that a player's old file
        // can be found.
        const std::string line = capture.lines().back().text;
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

        EXPECT_TRUE(store->isPersistent());
        EXPECT_EQ(store->getInt("key1", -1), -1);
        store->setInt("Gold", 2000);
        store = reopen(store);
        EXPECT_EQ(store->getInt("Gold"), 2000);
        // Still one error: the replacement store opens without complaint.
        EXPECT_EQ(capture.count(LogLevel::Error), 1);
    }
}

TEST_F(SettingsStoreTest, LockedStoreIsLeftAloneAndTheRunKeepsSettingsInMemory) {
    {
        auto s = SettingsStore::open(file);
        s->setInt("Gold", 5);
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // With a write-ahead log an exclusive transaction alone still lets others read; the exclusive
    // locking mode shuts them out as well.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);

    LogCapture capture;
    auto store = SettingsStore::open(file);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.containsSubstring("left untouched"));
    // A lock says nothing about damage, so the file must not be moved away from the process using
    // it.
    EXPECT_TRUE(asideFiles().empty());
    store->setInt("Gold", 9);
    // Destroyed while the lock is still held. The 9 lived in memory only, and the file keeps its
    // 5.
    store.reset();
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("Gold"), 5);
}

TEST_F(SettingsStoreTest, ADamagedStoreWithItsLogGoesAsideByteForByteWithTheLogAndItsIndex) {
    // 400 keys make the file long enough to have a fourth page to overwrite.
    leaveWithLog(400);
    // Damage a page the log does not hold.
    {
        // Opening for both reading and writing keeps the existing content; writing alone would
        // truncate the file.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(3 * 4096);
        // This fills bytes 12288 to 16383. SQLite reads a page from the log when the log has it,
        // so damage to such a page in the main file would stay hidden.
        const std::string garbage(4096, '\xA5');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    // All three are read before open(), since merely using a database with a log can rewrite the
    // log and its index.
    const auto before = Files::readAll(file), wal = Files::readAll(withSuffix(file, "-wal")),
               shm = Files::readAll(withSuffix(file, "-shm"));
    ASSERT_TRUE(before && wal && shm);

    LogCapture capture;
    auto store = SettingsStore::open(file);
    const std::vector<fs::path> aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
    EXPECT_TRUE(Files::readAll(aside[0]) == before) << "the store as it was";
    // The log and index follow the store under its new name with the same suffixes, because SQLite
    // finds them by name.
    EXPECT_TRUE(Files::readAll(withSuffix(aside[0], "-wal")) == wal) << "its log as it was";
    EXPECT_TRUE(Files::readAll(withSuffix(aside[0], "-shm")) == shm) << "the log's index as it was";
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->getString("key1", "fresh"), "fresh");
    EXPECT_EQ(uncheckedCopies(), 0) << "nothing of the check is left beside the store";
}

TEST_F(SettingsStoreTest, AHealthyStoreWithItsLogOpensWithTheNewestValues) {
    leaveWithLog(3);
    LogCapture capture;
    auto store = SettingsStore::open(file);
    // The main file still has 200 times 'v' under key0; "newest" can only come from the log.
    EXPECT_EQ(store->getString("key0"), "newest");
    EXPECT_EQ(capture.count(LogLevel::Error), 0);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(uncheckedCopies(), 0);
}

// Opens the store in a child process that may not read or write `denied` (as another user when the
// tests run as root, else through the file's mode) and reports whether it ran on defaults in memory
// with one error line that names the permission.
bool opensInMemoryWithoutPermission(const fs::path& file, const fs::path& denied) {
    // First all present files are opened up, so that the one denied afterwards is the only
    // obstacle.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path p = file;
        p += suffix;
        if (fs::exists(p)) ::chmod(p.c_str(), 0666);
    }
    ::chmod(file.parent_path().c_str(), 0777);  // whoever runs could rename the files
    ::chmod(denied.c_str(), ::getuid() == 0 ? 0600 : 0000);
    // Giving up root cannot be undone, so it happens in a child and the test process keeps its
    // rights.
    const pid_t child = ::fork();
    if (child == 0) {
        // File modes do not stop root, so the child changes user. The group goes first, because
        // after setuid() the process may no longer change it. Exit code 3 marks a failure to
        // switch.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        Log::setConsoleEnabled(false);
        bool ok;
        {
            LogCapture capture;
            auto store = SettingsStore::open(file);
            // All conditions must hold together: memory only, a single error, the denied path
            // named, and the file left alone.
            ok = !store->isPersistent() && capture.count(LogLevel::Error) == 1 &&
                 capture.containsSubstring("no permission to read and write " + denied.string()) &&
                 capture.containsSubstring("left untouched");
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(denied.c_str(), 0666);
    // A crash, a failed check (1) and a failed user change (3) all count as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SettingsStoreTest, AStoreThisProcessMayNotReadOrWriteIsLeftWhereItIs) {
    // Denying any one of the three files must have the same effect, as the newest values are
    // spread over them.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(std::string("denied: settings.db") + suffix);
        fs::remove_all(dir);
        leaveWithLog(3);
        const auto before = Files::readAll(file);
        EXPECT_TRUE(opensInMemoryWithoutPermission(file, withSuffix(file, suffix)));
        EXPECT_TRUE(asideFiles().empty());
        EXPECT_TRUE(Files::readAll(file) == before);
        // If the log had been merged or dropped during the refused open, the newest value could be
        // lost.
        EXPECT_TRUE(fs::exists(withSuffix(file, "-wal")));
        // Once the permission is back the store opens with everything in it.
        auto store = SettingsStore::open(file);
        EXPECT_EQ(store->getString("key0"), "newest");
    }
}

TEST_F(SettingsStoreTest, CurrentIsTheInstalledStoreElseAnInMemoryOne) {
    // Kept as a reference so that later checks can tell the same fallback object is handed out
    // again.
    SettingsStore& fallback = SettingsStore::current();
    EXPECT_FALSE(fallback.isPersistent());
    {
        auto store = SettingsStore::open(file);
        // A raw pointer is installed, so the unique_ptr still owns the store.
        SettingsStore::setCurrent(store.get());
        EXPECT_EQ(&SettingsStore::current(), store.get());
        SettingsStore::current().setInt("Gold", 3);
        SettingsStore::setCurrent(nullptr);
        EXPECT_EQ(&SettingsStore::current(), &fallback);
        // Installed again right before the block ends, so that destroying the store has to
        // withdraw it; otherwise current() would return a dangling reference.
        SettingsStore::setCurrent(store.get());
    }
    EXPECT_EQ(&SettingsStore::current(), &fallback) << "a destroyed store is no longer current";
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("Gold"), 3) << "destroying the store commits what was pending";
}

}  // namespace
}  // namespace engine
