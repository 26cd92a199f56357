#pragma once
// The local leaderboards: each player's best score per board, in an SQLite database in the data
// folder. The file is outside input: rows of an unexpected shape are skipped, and a database
// SQLite calls damaged is set aside and replaced by an empty one. One that cannot be written (a
// full disk, a read-only folder) is read from a copy and never written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/StoreFile.h"

struct sqlite3;

namespace engine {

struct ScoreEntry {
    std::string player;
    int64_t score = 0;
};

class LeaderboardStore {
public:
    static constexpr size_t kMaxIdBytes = 128;
    static constexpr size_t kMaxPlayerBytes = 64;
    // 1 to `maxBytes` bytes without control characters.
    static bool validName(std::string_view s, size_t maxBytes);

    // `path` is opened on first use; an empty path keeps the boards in memory.
    explicit LeaderboardStore(std::string path);
    ~LeaderboardStore();
    LeaderboardStore(const LeaderboardStore&) = delete;
    LeaderboardStore& operator=(const LeaderboardStore&) = delete;

    // Keeps the higher of the stored and the new score of `player` on `board`. False when the
    // names are out of bounds or the database cannot be written.
    bool submit(std::string_view board, std::string_view player, int64_t score);
    // Best first; ties in the order they were first reached.
    std::vector<ScoreEntry> best(std::string_view board, size_t limit) const;
    std::optional<int64_t> bestOf(std::string_view board, std::string_view player) const;

    const std::string& path() const { return path_; }
    const std::string& setAsidePath() const { return setAside_; }
    // The boards were read but cannot be written: submits fail.
    bool readOnly() const { return open() && readOnly_; }

private:
    static constexpr int kOpenAttempts = 3;  // of a second each, while another program holds the file

    bool open() const;
    StoreFile::Fault openFile() const;
    void close() const;
    void abandon() const;

    std::string path_;
    mutable sqlite3* db_ = nullptr;
    mutable bool tried_ = false;
    mutable std::string setAside_;
    mutable bool readOnly_ = false;
};

}  // namespace engine
