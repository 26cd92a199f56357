#pragma once
// The typed key-value store of stored settings. Each write goes straight to an SQLite database in
// the data folder (a batch is one transaction), so a crash loses nothing that was set. A key that
// was never written, or was written with another type, reads 0, 0.0 or "".
//
// The game holds its store alone for as long as it runs, so a second copy of the game finds it
// busy instead of writing over the first one's progress. A store that cannot be written (a full
// disk, a read-only folder) is read and then left untouched: writes are kept in memory only.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/StoreFile.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Settings {
public:
    static constexpr std::chrono::milliseconds kBusyWait{5000};

    // In memory only (tests, tools).
    Settings();
    // Opens or creates the database. A damaged file is set aside and a fresh one started; a busy
    // one is waited for up to `busyWait`, then left alone (state() says Busy, nothing is read).
    explicit Settings(const std::string& path, std::chrono::milliseconds busyWait = kBusyWait);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, int v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Groups the writes until the matching end into one transaction.
    void beginBatch();
    void endBatch();

    const std::string& path() const { return path_; }
    // Writes reach the file.
    bool persistent() const { return db_ != nullptr && state_ == StoreState::Writable; }
    // Why writes do not reach the file; Writable for an in-memory store too. A write that fails
    // while the game runs changes it, and no later write is tried.
    StoreState state() const { return state_; }
    // One plain sentence for the player on why the store is not Writable; "" when it is.
    const std::string& problem() const { return problem_; }
    // The file a damaged database was moved to on open, if that happened.
    const std::string& setAsidePath() const { return setAside_; }

    // The process-wide store game code uses; tests and the app install theirs.
    static Settings& store();
    static void install(Settings* s);

    // Game-side shorthands on store().
    static int GetInt(std::string_view k) { return store().getInt(k); }
    static float GetFloat(std::string_view k) { return store().getFloat(k); }
    static std::string GetString(std::string_view k) { return store().getString(k); }
    static void SetInt(std::string_view k, int v) { store().setInt(k, v); }
    static void SetFloat(std::string_view k, float v) { store().setFloat(k, v); }
    static void SetString(std::string_view k, std::string_view v) { store().setString(k, v); }
    static bool HasKey(std::string_view k) { return store().hasKey(k); }

private:
    using Value = std::variant<int, float, std::string>;
    // `loaded`: the values were read, whatever failed after.
    StoreFile::Fault openDatabase(const std::string& path, std::chrono::milliseconds wait, bool& loaded);
    StoreFile::Fault probeWrite();
    int loadAll(sqlite3* db);
    void closeDatabase();
    void abandonDatabase();
    void write(std::string_view key, const Value& v);
    void exec(const char* sql);
    // After a failed write: no further write is tried, and the player is told.
    void stopWriting(int rc);
    void setState(StoreState s);

    std::map<std::string, Value, std::less<>> values_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::string path_;
    std::string setAside_;
    std::string problem_;
    StoreState state_ = StoreState::Writable;
    int batchDepth_ = 0;
};

// Installs a store for the lifetime of the guard.
class SettingsScope {
public:
    explicit SettingsScope(Settings& s);
    ~SettingsScope();

private:
    Settings* previous_;
};

}  // namespace engine
