#pragma once
// What the SQLite stores in the data folder (settings, leaderboards) share when a store cannot be
// opened or written: telling a damaged file from a busy one, a full disk or a read-only folder,
// setting a damaged file aside without overwriting anything, and reading a store that must not be
// written.
//
// Only a file SQLite itself calls damaged is ever moved. A busy, full or read-only store is left
// exactly as it is: it holds the player's progress.
#include <string>

struct sqlite3;

namespace engine {

// Whether a store's file takes writes, and if not, why.
enum class StoreState { Writable, Busy, DiskFull, ReadOnly, CannotWrite };

class StoreFile {
public:
    enum class Fault { None, Damaged, Busy, DiskFull, ReadOnly, Other };

    // The kind of failure behind result code `rc` of the last call on `db` (may be null) on the
    // store at `path`. An I/O error that SQLite gives no cause for is looked into with a small
    // write of a temporary file beside the store.
    static Fault classify(sqlite3* db, int rc, const std::string& path = {});
    static StoreState stateOf(Fault f);
    // What a write that failed with `err` says of its folder: a full disk (also a limit on the
    // size of files), a read-only folder, or another cause.
    static StoreState stateOfWriteError(int err);

    // Moves a damaged store together with its -wal, -shm and -journal files to
    // "<path>.damaged-<seconds>" (with "-2", "-3", ... when that name is taken): never over an
    // existing file. Returns the new name, or "" when the store could not be moved, in which case
    // nothing was moved or removed. `complete` is false when a side file had to stay behind.
    static std::string setAside(const std::string& path, bool* complete = nullptr);

    // An in-memory copy of the store's content, read without writing the store or its folder
    // (a read-only folder, a full disk). Null when the file cannot be read.
    static sqlite3* readCopy(const std::string& path);

    // One plain sentence for the player about a store that cannot be written.
    static std::string describe(StoreState state, const std::string& path);
};

}  // namespace engine
