#pragma once
// The typed key-value store of stored settings. Each write goes straight to an SQLite database in
// the data folder (a batch is one transaction), so a crash loses nothing that was set. A key that
// was never written, or was written with another type, reads 0, 0.0 or "".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Settings {
public:
    // In memory only (tests, tools).
    Settings();
    // Opens or creates the database; a damaged file is set aside and a fresh one started.
    explicit Settings(const std::string& path);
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
    bool persistent() const { return db_ != nullptr; }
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
    bool openDatabase(const std::string& path);
    bool loadAll();
    void closeDatabase();
    void write(std::string_view key, const Value& v);
    void exec(const char* sql);

    std::map<std::string, Value, std::less<>> values_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::string path_;
    std::string setAside_;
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
