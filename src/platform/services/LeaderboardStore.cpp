/*
 * Keeps one row per board and player in SQLite and answers queries from it. submit(), best() and
 * bestOf() check the names first, then call open(), which connects on first use and remembers a
 * failure for the life of the object. open() treats busy, damaged and other failures differently,
 * and may end with a connection to a copy that is only read. The connection and its flags are
 * mutable because a const query can be the call that opens it.
 */
#include "platform/services/LeaderboardStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, player TEXT NOT NULL, "
    "score INTEGER NOT NULL, reached INTEGER NOT NULL, PRIMARY KEY (board, player))";

// A higher score replaces the stored one and counts as reached now; a lower one changes nothing.
constexpr const char* kSubmit =
    "INSERT INTO scores (board, player, score, reached) "
    "VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(reached), 0) + 1 FROM scores)) "
    "ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, reached = excluded.reached "
    "WHERE excluded.score > scores.score";

// reached grows by one with each stored improvement over the whole table, so among equal scores
// the smaller value came first. The typeof tests drop rows whose columns hold another type, which
// SQLite's flexible typing permits.
constexpr const char* kBest =
    "SELECT player, score FROM scores WHERE board = ?1 AND typeof(score) = 'integer' "
    "AND typeof(player) = 'text' ORDER BY score DESC, reached ASC LIMIT ?2";

constexpr const char* kBestOf =
    "SELECT score FROM scores WHERE board = ?1 AND player = ?2 AND typeof(score) = 'integer'";

// Owns a prepared statement and finalizes it at the end of its scope. Each one must be gone before
// close(), since sqlite3_close refuses while a statement is alive. A null connection or a failed
// prepare leaves st null, which the bool test reports; finalizing null does nothing.
struct Statement {
    sqlite3_stmt* st = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) st = nullptr;
    }
    ~Statement() { sqlite3_finalize(st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return st != nullptr; }
    void text(int i, std::string_view s) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
        sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
};

}  // namespace

bool LeaderboardStore::validName(std::string_view s, size_t maxBytes) {
    if (s.empty() || s.size() > maxBytes) return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

LeaderboardStore::LeaderboardStore(std::string path) : path_(std::move(path)) {}

LeaderboardStore::~LeaderboardStore() { close(); }

void LeaderboardStore::abandon() const {
    // A store that failed to open is left as it is: no checkpoint, the log stays beside it.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

void LeaderboardStore::close() const {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

StoreFile::Fault LeaderboardStore::openFile() const {
    const std::string target = path_.empty() ? std::string(":memory:") : path_;
    int rc = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return StoreFile::classify(db_, rc, path_);
    sqlite3_busy_timeout(db_, 1000);
    const char* pragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
    if ((rc = sqlite3_exec(db_, pragmas, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return StoreFile::classify(db_, rc, path_);
    {
        // The block finalizes this statement before the schema is created. A healthy database
        // gives a single row reading "ok"; other text counts as damage.
        Statement check(db_, "PRAGMA quick_check");
        if (!check) return StoreFile::classify(db_, sqlite3_errcode(db_), path_);
        if ((rc = sqlite3_step(check.st)) != SQLITE_ROW) return StoreFile::classify(db_, rc, path_);
        const unsigned char* t = sqlite3_column_text(check.st, 0);
        if (!t || std::string_view(reinterpret_cast<const char*>(t)) != "ok") return StoreFile::Fault::Damaged;
    }
    if ((rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return StoreFile::classify(db_, rc, path_);
    // A table of another shape under our name is not ours to change; it is not damaged either.
    Statement a(db_, kSubmit), b(db_, kBest), c(db_, kBestOf);
    // Preparing the three statements is the test of the table: a missing column makes one fail
    // here and not at the first submit.
    return a && b && c ? StoreFile::Fault::None : StoreFile::Fault::Other;
}

bool LeaderboardStore::open() const {
    using Fault = StoreFile::Fault;
    if (db_) return true;
    // There is one round of attempts per object: after a failure, later calls return false at once
    // instead of waiting again.
    if (tried_) return false;
    tried_ = true;
    Fault f = Fault::Busy;
    for (int attempt = 0; attempt < kOpenAttempts && f == Fault::Busy; ++attempt) {
        f = openFile();
        // A failed openFile() can leave a connection behind, as sqlite3_open_v2 hands one out even
        // on most errors. It is closed before the next attempt overwrites db_, and so that a later
        // open() does not take it for a usable one.
        if (f != Fault::None) abandon();
    }
    if (f == Fault::None) return true;
    if (path_.empty()) {
        Log::error("leaderboards cannot be kept in memory");
        return false;
    }
    if (f == Fault::Damaged) {
        bool complete = false;
        setAside_ = StoreFile::setAside(path_, &complete);
        if (setAside_.empty()) {
            Log::error("leaderboard database '" + path_ +
                       "' is damaged and cannot be moved aside; it is left as it is");
            return false;
        }
        Log::error("leaderboard database '" + path_ + "' was damaged; set aside as '" + setAside_ +
                   "'; starting with empty leaderboards");
        if (!complete) return false;
        f = openFile();
        if (f == Fault::None) return true;
        abandon();
    }
    if (f == Fault::Busy) {
        Log::error("leaderboard database '" + path_ + "' is in use by another program; scores are not kept this time");
        return false;
    }
    // A full disk or a read-only folder: the boards are read from a copy and the file left alone.
    readOnly_ = true;
    Log::error("leaderboards: " + StoreFile::describe(StoreFile::stateOf(f), path_));
    db_ = StoreFile::readCopy(path_);
    return db_ != nullptr;
}

bool LeaderboardStore::submit(std::string_view board, std::string_view player, int64_t score) {
    if (!validName(board, kMaxIdBytes) || !validName(player, kMaxPlayerBytes)) return false;
    // open() has to run first because it sets readOnly_. A score written to the copy would not
    // reach the real file, so it is refused.
    if (!open() || readOnly_) return false;
    Statement st(db_, kSubmit);
    if (!st) return false;
    st.text(1, board);
    st.text(2, player);
    sqlite3_bind_int64(st.st, 3, score);
    // SQLITE_DONE also covers a score that was not higher: with 150 stored, submitting 120 or 150
    // changes nothing and still returns true. An equal score keeps its old reached value and so
    // its place among ties.
    if (sqlite3_step(st.st) != SQLITE_DONE) {
        Log::error(std::string("leaderboard: cannot store a score: ") + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::vector<ScoreEntry> LeaderboardStore::best(std::string_view board, size_t limit) const {
    std::vector<ScoreEntry> out;
    if (limit == 0 || !validName(board, kMaxIdBytes) || !open()) return out;
    Statement st(db_, kBest);
    if (!st) return out;
    st.text(1, board);
    // SQLite takes a negative LIMIT as no limit, and a huge size_t would turn negative in the
    // cast; the cap is 1048576 rows.
    sqlite3_bind_int64(st.st, 2, static_cast<sqlite3_int64>(std::min<size_t>(limit, 1u << 20)));
    while (sqlite3_step(st.st) == SQLITE_ROW) {
        int n = sqlite3_column_bytes(st.st, 0);
        const unsigned char* t = sqlite3_column_text(st.st, 0);
        if (!t || n <= 0) continue;
        std::string_view name(reinterpret_cast<const char*>(t), static_cast<size_t>(n));
        // Names are checked again on the way out because the file's content is not trusted. LIMIT
        // has been applied by then, so skipped rows can make the result shorter than asked.
        if (!validName(name, kMaxPlayerBytes)) continue;
        out.push_back({std::string(name), sqlite3_column_int64(st.st, 1)});
    }
    return out;
}

// An empty result stands for a missing row as well as for bad names or a database that did not
// open.
std::optional<int64_t> LeaderboardStore::bestOf(std::string_view board, std::string_view player) const {
    if (!validName(board, kMaxIdBytes) || !validName(player, kMaxPlayerBytes) || !open()) return std::nullopt;
    Statement st(db_, kBestOf);
    if (!st) return std::nullopt;
    st.text(1, board);
    st.text(2, player);
    if (sqlite3_step(st.st) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.st, 0);
}

}  // namespace engine
