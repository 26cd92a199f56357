/*
 * Keeps all settings in a map that answers every read, and mirrors each change into an SQLite
 * table while the store is writable. Opening checks the database, loads its rows into the map and
 * then tries a write; the kind of failure decides whether to wait, to set the file aside, or to
 * carry on in memory. The first failed write changes the state, and from then on changes stay in
 * the map only. Game code reaches the current store through one installed pointer, which does not
 * own it.
 */
#include "platform/storage/Settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/core/Log.h"

namespace engine {

namespace {
Settings* gInstalled = nullptr;
// These numbers are stored in the type column, so changing one would make existing rows unreadable
// or read as another type.
constexpr int kTypeInt = 0, kTypeFloat = 1, kTypeString = 2;
constexpr int kMaxKeyBytes = 4096;
constexpr int kMaxValueBytes = 1 << 20;
}  // namespace

Settings::Settings() {}

Settings::Settings(const std::string& path, std::chrono::milliseconds busyWait) : path_(path) {
    using Fault = StoreFile::Fault;
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::milliseconds;
    // One deadline covers all attempts, including those on a fresh file after a damaged one was
    // set aside.
    const Clock::time_point deadline = Clock::now() + busyWait;
    auto attempt = [&](bool& loaded) {
        Fault f;
        // Another process holds the file: wait for it and try again until the wait is used up.
        for (;;) {
            // Never negative: once the time is used up, an attempt still runs, but without waiting
            // for the lock.
            const Ms left = std::max(Ms(0), std::chrono::duration_cast<Ms>(deadline - Clock::now()));
            f = openDatabase(path, left, loaded);
            if (f != Fault::Busy || Clock::now() >= deadline) break;
            // The next attempt overwrites the connection and statement pointers, so they must be
            // released first; the map is emptied so that it holds only what the next load reads.
            abandonDatabase();
            values_.clear();
            std::this_thread::sleep_for(Ms(50));
        }
        return f;
    };

    bool loaded = false;
    Fault fault = attempt(loaded);
    // The connection must be closed before the files are moved, and values read from a damaged
    // file are dropped.
    if (fault == Fault::Damaged) {
        abandonDatabase();
        values_.clear();
        bool complete = false;
        setAside_ = StoreFile::setAside(path, &complete);
        if (setAside_.empty()) {
            Log::error("settings database '" + path + "' is damaged and cannot be moved aside; it is left as it is");
            setState(StoreState::CannotWrite);
            return;
        }
        Log::error("settings database '" + path + "' was damaged; set aside as '" + setAside_ +
                   "'; starting with fresh settings");
        // A log or index of the damaged database still lies under the old name. Opening a fresh
        // database there would pair it with that leftover, so the store stays in memory.
        if (!complete) {
            setState(StoreState::CannotWrite);
            return;
        }
        fault = attempt(loaded);
    }
    if (fault == Fault::None) return;
    if (fault == Fault::Busy || fault == Fault::Damaged) {
        // Busy: read nothing and write nothing; the caller says so and stops.
        abandonDatabase();
        values_.clear();
        setState(fault == Fault::Busy ? StoreState::Busy : StoreState::CannotWrite);
        return;
    }
    // A full disk or a read-only folder: the progress is read and the file left untouched. A
    // connection that could read stays open, so the store stays held.
    setState(StoreFile::stateOf(fault));
    if (loaded) return;
    abandonDatabase();
    values_.clear();
    if (sqlite3* copy = StoreFile::readCopy(path)) {
        // A copy that could be read only in part counts as unreadable: defaults are used instead
        // of a mix of old and missing values.
        if (loadAll(copy) != SQLITE_DONE) values_.clear();
        sqlite3_close(copy);
    }
}

Settings::~Settings() {
    // Clears the installed pointer so that store() falls back to the in-memory store instead of
    // returning a destroyed one.
    if (gInstalled == this) gInstalled = nullptr;
    closeDatabase();
}

void Settings::setState(StoreState s) {
    state_ = s;
    problem_ = StoreFile::describe(s, path_);
}

// Runs from opening to the trial write and stops at the first failure. It closes nothing itself:
// db_ and the statements may be set even when it fails, so the caller must abandon them before
// another attempt.
StoreFile::Fault Settings::openDatabase(const std::string& path, std::chrono::milliseconds wait, bool& loaded) {
    using Fault = StoreFile::Fault;
    loaded = false;
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return StoreFile::classify(db_, rc, path_);
    // The cap of one minute also keeps the count within the int that SQLite takes.
    sqlite3_busy_timeout(db_, static_cast<int>(std::min<long long>(wait.count(), 60000)));
    // Held alone (the lock is taken by the first write and kept); write-ahead log: a crash of the
    // program never loses a committed write.
    rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return StoreFile::classify(db_, rc, path_);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    const bool checked = rc == SQLITE_ROW;
    // An intact database answers with a single row "ok"; other text describes the damage. No row
    // at all means the check could not run, which is classified by its error code and not taken as
    // damage by itself.
    const bool ok = checked && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) ?: "") == "ok";
    sqlite3_finalize(check);
    if (!checked) return StoreFile::classify(db_, rc, path_);
    if (!ok) return Fault::Damaged;
    rc = sqlite3_exec(db_,
                      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, "
                      "type INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return StoreFile::classify(db_, rc, path_);
    // A table of another shape is no settings store of ours; it is not damaged either.
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?, ?, ?)", -1, &upsert_,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?", -1, &remove_, nullptr) != SQLITE_OK)
        return Fault::Other;
    rc = loadAll(db_);
    if (rc != SQLITE_DONE) return StoreFile::classify(db_, rc, path_);
    // Set before the trial write, so that a full disk or read-only file found there still leaves
    // the loaded values in use.
    loaded = true;
    return probeWrite();
}

// Opening writes nothing, so a full disk or a file that takes no writes would only show at the
// first save. A write of the header's own value finds out now and takes the lock.
StoreFile::Fault Settings::probeWrite() {
    int version = 0;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return StoreFile::classify(db_, rc, path_);
    const std::string sql = "BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(version) + "; COMMIT;";
    rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return StoreFile::Fault::None;
    // Classified before the rollback, because another statement on the connection would replace
    // the system error it looks at.
    const StoreFile::Fault f = StoreFile::classify(db_, rc, path_);
    // Autocommit is off only while a transaction is open, so a failed BEGIN causes no needless
    // ROLLBACK.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return f;
}

// Adds the rows to the map and returns the code that ended the loop: SQLITE_DONE when all rows
// were visited, anything else for a load cut short, whose values the callers must not take as
// complete.
int Settings::loadAll(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    int prepared = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &st, nullptr);
    if (prepared != SQLITE_OK) return prepared;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Rows are outside input: anything of an unexpected shape is skipped, never trusted.
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
        int keyBytes = sqlite3_column_bytes(st, 0);
        if (keyBytes <= 0 || keyBytes > kMaxKeyBytes) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), static_cast<size_t>(keyBytes));
        int type = sqlite3_column_int(st, 1);
        int vt = sqlite3_column_type(st, 2);
        // The declared type and the actual storage type must agree, because SQLite lets a column
        // without a type hold anything. Text under the int type is skipped, and the key then reads
        // as never set.
        if (type == kTypeInt && vt == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            // SQLite integers have 64 bits; 3000000000 is skipped here, where a cast would turn it
            // into a different number.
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
            // The explicit length keeps zero bytes inside the text, which a plain C string would
            // cut at the first one.
            values_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(n));
        }
    }
    sqlite3_finalize(st);
    return rc;
}

void Settings::abandonDatabase() {
    // A store that failed to open is left as it is: no checkpoint, the log stays beside it.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    closeDatabase();
}

void Settings::closeDatabase() {
    // Statements go first, since sqlite3_close refuses to close a connection that still has any.
    // Pointers are nulled, so calling this twice does no harm.
    if (upsert_) sqlite3_finalize(upsert_);
    if (remove_) sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void Settings::exec(const char* sql) {
    // Makes BEGIN, COMMIT and DELETE do nothing for a store in memory or one that has stopped
    // writing, so callers need no check of their own.
    if (!persistent()) return;
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        Log::error(std::string("settings: ") + (err ? err : "write failed"));
        sqlite3_free(err);
        stopWriting(rc);
    }
}

void Settings::stopWriting(int rc) {
    // The cause is worked out before the rollback below can overwrite the connection's error.
    StoreState s = StoreFile::stateOf(StoreFile::classify(db_, rc, path_));
    // The state must not stay Writable, or persistent() would let the next write through; Busy is
    // reserved for a store that could not be opened because it was held.
    if (s == StoreState::Busy || s == StoreState::Writable) s = StoreState::CannotWrite;
    // A batch that lost a write is not committed in part: the file keeps what it had before it.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    setState(s);
    Log::error("settings: " + problem_);
}

void Settings::write(std::string_view key, const Value& v) {
    // The map is updated first and whatever happens to the file, so getters see the new value for
    // the rest of the run.
    values_[std::string(key)] = v;
    if (!persistent()) return;
    // The statement is prepared once and used for every write; it must be reset before new values
    // can be bound.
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
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) {
        Log::error("settings: cannot store '" + std::string(key) + "'");
        // Inside a batch this rolls back the earlier writes of the batch too, though the map keeps
        // them all.
        stopWriting(rc);
    }
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Types are not converted: after setFloat("x", 2), getInt("x", 7) returns 7.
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
    // The row is deleted even if the map had no such key, which also removes rows the load skipped
    // for their shape.
    if (!persistent()) return;
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    if (rc != SQLITE_DONE) stopWriting(rc);
}

void Settings::deleteAll() {
    values_.clear();
    exec("DELETE FROM settings");
}

void Settings::beginBatch() {
    // Batches nest and only the outermost touches the database: begin, begin, end, end gives one
    // BEGIN at depth 0 and one COMMIT on the return to 0. IMMEDIATE asks for the write lock at the
    // start, so a refusal shows before any write.
    if (batchDepth_++ == 0) exec("BEGIN IMMEDIATE");
}

void Settings::endBatch() {
    // An end without a begin is ignored, so the depth cannot go below zero and upset later
    // batches.
    if (batchDepth_ == 0) return;
    // After a failed write the depth still counts down, but exec skips the COMMIT because the
    // transaction was already rolled back.
    if (--batchDepth_ == 0) exec("COMMIT");
}

Settings& Settings::store() {
    if (gInstalled) return *gInstalled;
    static Settings fallback;  // in memory, for code run outside the app and the test driver
    return fallback;
}

// The caller keeps ownership and must keep the store alive while it is installed; null returns to
// the in-memory fallback.
void Settings::install(Settings* s) { gInstalled = s; }

// Remembering the previous store lets scopes nest, provided they end in reverse order and the
// outer store outlives the inner scope.
SettingsScope::SettingsScope(Settings& s) : previous_(gInstalled) { gInstalled = &s; }
SettingsScope::~SettingsScope() { gInstalled = previous_; }

}  // namespace engine
