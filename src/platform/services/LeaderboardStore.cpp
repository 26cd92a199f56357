#include "platform/services/LeaderboardStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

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

constexpr const char* kBest =
    "SELECT player, score FROM scores WHERE board = ?1 AND typeof(score) = 'integer' "
    "AND typeof(player) = 'text' ORDER BY score DESC, reached ASC LIMIT ?2";

constexpr const char* kBestOf =
    "SELECT score FROM scores WHERE board = ?1 AND player = ?2 AND typeof(score) = 'integer'";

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

void LeaderboardStore::close() const {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool LeaderboardStore::openFile() const {
    const std::string target = path_.empty() ? std::string(":memory:") : path_;
    if (sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 2000);
    const char* pragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
    if (sqlite3_exec(db_, pragmas, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.st) != SQLITE_ROW) return false;
        const unsigned char* t = sqlite3_column_text(check.st, 0);
        if (!t || std::string_view(reinterpret_cast<const char*>(t)) != "ok") return false;
    }
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // A table of another shape under our name counts as damage too.
    Statement a(db_, kSubmit), b(db_, kBest), c(db_, kBestOf);
    return a && b && c;
}

bool LeaderboardStore::open() const {
    if (db_) return true;
    if (tried_) return false;
    tried_ = true;
    if (openFile()) return true;
    close();
    if (!path_.empty()) {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (fs::exists(path_, ec)) {
            auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
            setAside_ = path_ + ".damaged-" + std::to_string(stamp);
            fs::rename(path_, setAside_, ec);
            if (ec) {
                setAside_.clear();
                fs::remove(path_, ec);
            }
            for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(path_ + suffix, ec);
        }
        Log::error("leaderboard database '" + path_ + "' was damaged" +
                   (setAside_.empty() ? std::string(" and removed") : "; set aside as '" + setAside_ + "'") +
                   "; starting with empty leaderboards");
    }
    if (openFile()) return true;
    close();
    Log::error("leaderboard database '" + path_ + "' cannot be opened; scores cannot be kept");
    return false;
}

bool LeaderboardStore::submit(std::string_view board, std::string_view player, int64_t score) {
    if (!validName(board, kMaxIdBytes) || !validName(player, kMaxPlayerBytes)) return false;
    if (!open()) return false;
    Statement st(db_, kSubmit);
    if (!st) return false;
    st.text(1, board);
    st.text(2, player);
    sqlite3_bind_int64(st.st, 3, score);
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
    sqlite3_bind_int64(st.st, 2, static_cast<sqlite3_int64>(std::min<size_t>(limit, 1u << 20)));
    while (sqlite3_step(st.st) == SQLITE_ROW) {
        int n = sqlite3_column_bytes(st.st, 0);
        const unsigned char* t = sqlite3_column_text(st.st, 0);
        if (!t || n <= 0) continue;
        std::string_view name(reinterpret_cast<const char*>(t), static_cast<size_t>(n));
        if (!validName(name, kMaxPlayerBytes)) continue;
        out.push_back({std::string(name), sqlite3_column_int64(st.st, 1)});
    }
    return out;
}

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
