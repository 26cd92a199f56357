#include "platform/storage/Settings.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

namespace {
Settings* gInstalled = nullptr;
constexpr int kTypeInt = 0, kTypeFloat = 1, kTypeString = 2;
constexpr int kMaxKeyBytes = 4096;
constexpr int kMaxValueBytes = 1 << 20;
}  // namespace

Settings::Settings() {}

Settings::Settings(const std::string& path) : path_(path) {
    if (openDatabase(path) && loadAll()) return;
    // Damaged or unreadable: keep the old file for inspection and start fresh.
    closeDatabase();
    values_.clear();
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
        setAside_ = path + ".damaged-" + std::to_string(stamp);
        fs::rename(path, setAside_, ec);
        if (ec) {
            setAside_.clear();
            fs::remove(path, ec);
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
    }
    Log::error("settings database '" + path + "' was damaged" +
               (setAside_.empty() ? std::string(" and removed") : "; set aside as '" + setAside_ + "'") +
               "; starting with fresh settings");
    if (!openDatabase(path) || !loadAll()) {
        closeDatabase();
        Log::error("settings database '" + path + "' cannot be created; settings kept in memory only");
    }
}

Settings::~Settings() {
    if (gInstalled == this) gInstalled = nullptr;
    closeDatabase();
}

bool Settings::openDatabase(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 2000);
    // Write-ahead log: a crash of the program never loses a committed write.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) ?: "") == "ok";
    sqlite3_finalize(check);
    if (!ok) return false;
    if (sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, "
                     "type INTEGER NOT NULL, value)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    return sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?, ?, ?)", -1,
                              &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?", -1, &remove_, nullptr) == SQLITE_OK;
}

bool Settings::loadAll() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &st, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Rows are outside input: anything of an unexpected shape is skipped, never trusted.
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
        int keyBytes = sqlite3_column_bytes(st, 0);
        if (keyBytes <= 0 || keyBytes > kMaxKeyBytes) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), static_cast<size_t>(keyBytes));
        int type = sqlite3_column_int(st, 1);
        int vt = sqlite3_column_type(st, 2);
        if (type == kTypeInt && vt == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            if (v < INT32_MIN || v > INT32_MAX) continue;
            values_[key] = static_cast<int>(v);
        } else if (type == kTypeFloat && (vt == SQLITE_FLOAT || vt == SQLITE_INTEGER)) {
            double v = sqlite3_column_double(st, 2);
            if (!std::isfinite(v)) continue;
            values_[key] = static_cast<float>(v);
        } else if (type == kTypeString && vt == SQLITE_TEXT) {
            int n = sqlite3_column_bytes(st, 2);
            if (n > kMaxValueBytes) continue;
            const unsigned char* t = sqlite3_column_text(st, 2);
            values_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(n));
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

void Settings::closeDatabase() {
    if (upsert_) sqlite3_finalize(upsert_);
    if (remove_) sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void Settings::exec(const char* sql) {
    if (!db_) return;
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::error(std::string("settings: ") + (err ? err : "write failed"));
        sqlite3_free(err);
    }
}

void Settings::write(std::string_view key, const Value& v) {
    values_[std::string(key)] = v;
    if (!db_) return;
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(upsert_, 2, kTypeInt);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(upsert_, 2, kTypeFloat);
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_int(upsert_, 2, kTypeString);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) Log::error("settings: cannot store '" + std::string(key) + "'");
    sqlite3_reset(upsert_);
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::setInt(std::string_view key, int v) { write(key, v); }
void Settings::setFloat(std::string_view key, float v) { write(key, v); }
void Settings::setString(std::string_view key, std::string_view v) { write(key, std::string(v)); }

void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    if (!db_) return;
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(remove_);
    sqlite3_reset(remove_);
}

void Settings::deleteAll() {
    values_.clear();
    exec("DELETE FROM settings");
}

void Settings::beginBatch() {
    if (batchDepth_++ == 0) exec("BEGIN IMMEDIATE");
}

void Settings::endBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ == 0) exec("COMMIT");
}

Settings& Settings::store() {
    if (gInstalled) return *gInstalled;
    static Settings fallback;  // in memory, for code run outside the app and the test driver
    return fallback;
}

void Settings::install(Settings* s) { gInstalled = s; }

SettingsScope::SettingsScope(Settings& s) : previous_(gInstalled) { gInstalled = &s; }
SettingsScope::~SettingsScope() { gInstalled = previous_; }

}  // namespace engine
