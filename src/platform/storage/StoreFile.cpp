#include "platform/storage/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// Renames without ever replacing `to`; false (errno set) when `to` exists or the move fails.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

// "file:" URI of a path, every byte outside a safe set percent-encoded.
std::string fileUri(const std::string& path) {
    std::string out = "file:";
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '.' || c == '_' || c == '-';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// Copies the whole database `source` opens into a new in-memory database; null on failure.
sqlite3* copyToMemory(const std::string& source, int flags) {
    sqlite3* from = nullptr;
    sqlite3* mem = nullptr;
    sqlite3* result = nullptr;
    if (sqlite3_open_v2(source.c_str(), &from, flags, nullptr) == SQLITE_OK &&
        sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* b = sqlite3_backup_init(mem, "main", from, "main")) {
            int rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE) {
                result = mem;
                mem = nullptr;
            }
        }
    }
    sqlite3_close(mem);
    sqlite3_close(from);
    return result;
}

off_t sizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : -1;
}

// A store whose write-ahead log still holds writes cannot be read in place from a folder that
// takes no writes: read a copy of both files from the temporary folder instead.
sqlite3* readThroughTemporaryCopy(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string tmpl = (fs::temp_directory_path(ec) / "cubiloom-store-XXXXXX").string();
    if (ec) return nullptr;
    std::string dir = tmpl;
    if (!::mkdtemp(dir.data())) return nullptr;
    const std::string copy = dir + "/store.db";
    sqlite3* result = nullptr;
    if (fs::copy_file(path, copy, ec) && fs::copy_file(path + "-wal", copy + "-wal", ec))
        result = copyToMemory(copy, SQLITE_OPEN_READWRITE);
    fs::remove_all(dir, ec);
    return result;
}

// What keeps the folder of `path` from taking a new file of a few blocks: 0 when nothing does.
int folderWriteError(const std::string& path) {
    const std::string probe = path + ".probe-" + std::to_string(::getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    static const char block[1 << 16] = {};
    int err = 0;
    for (size_t done = 0; done < sizeof block && err == 0;) {
        ssize_t n = ::write(fd, block + done, sizeof block - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            err = n < 0 ? errno : ENOSPC;
        else
            done += static_cast<size_t>(n);
    }
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return err;
}

}  // namespace

StoreFile::Fault StoreFile::classify(sqlite3* db, int rc, const std::string& path) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE) return Fault::None;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return Fault::Damaged;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Fault::Busy;
    if (primary == SQLITE_FULL) return Fault::DiskFull;
    int err = db ? sqlite3_system_errno(db) : 0;
    if ((primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) && err == 0 && !path.empty())
        err = folderWriteError(path);
    const StoreState byError = stateOfWriteError(err);
    if (byError == StoreState::DiskFull) return Fault::DiskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || byError == StoreState::ReadOnly ||
        (db && sqlite3_db_readonly(db, "main") == 1))
        return Fault::ReadOnly;
    return Fault::Other;
}

StoreState StoreFile::stateOfWriteError(int err) {
    if (err == ENOSPC || err == EDQUOT || err == EFBIG) return StoreState::DiskFull;
    if (err == EROFS || err == EACCES || err == EPERM) return StoreState::ReadOnly;
    return err == 0 ? StoreState::Writable : StoreState::CannotWrite;
}

StoreState StoreFile::stateOf(Fault f) {
    switch (f) {
        case Fault::None: return StoreState::Writable;
        case Fault::Busy: return StoreState::Busy;
        case Fault::DiskFull: return StoreState::DiskFull;
        case Fault::ReadOnly: return StoreState::ReadOnly;
        default: return StoreState::CannotWrite;
    }
}

std::string StoreFile::setAside(const std::string& path, bool* complete) {
    if (complete) *complete = false;
    const long long stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    const std::string stem = path + ".damaged-" + std::to_string(stamp);
    for (int n = 1; n <= 1000; ++n) {
        const std::string target = n == 1 ? stem : stem + "-" + std::to_string(n);
        bool taken = present(target);
        for (const char* side : kSideFiles) taken = taken || present(target + side);
        if (taken) continue;
        if (!renameNoReplace(path, target)) {
            if (errno == EEXIST) continue;  // another process took the name meanwhile
            return {};
        }
        // The log and the index belong to the damaged file: a fresh store must not pick them up.
        bool all = true;
        for (const char* side : kSideFiles)
            if (present(path + side) && !renameNoReplace(path + side, target + side)) {
                Log::error("cannot move '" + path + side + "' beside '" + target + "'");
                all = false;
            }
        if (complete) *complete = all;
        return target;
    }
    return {};
}

sqlite3* StoreFile::readCopy(const std::string& path) {
    if (sizeOf(path) < 0) return nullptr;
    if (sqlite3* db = copyToMemory(path, SQLITE_OPEN_READONLY)) return db;
    if (sizeOf(path + "-wal") > 0)
        if (sqlite3* db = readThroughTemporaryCopy(path)) return db;
    // Without its log's writes, but never written: the file as the last checkpoint left it.
    return copyToMemory(fileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

std::string StoreFile::describe(StoreState state, const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    switch (state) {
        case StoreState::Writable: return {};
        case StoreState::Busy: return "another copy of Cubiloom is using " + path + "; close it and start again";
        case StoreState::DiskFull:
            return "the disk holding " + folder + " is full: progress is not saved (free some space and start again)";
        case StoreState::ReadOnly: return "the data folder " + folder + " is read-only: progress is not saved";
        case StoreState::CannotWrite: return path + " cannot be written: progress is not saved";
    }
    return {};
}

}  // namespace engine
