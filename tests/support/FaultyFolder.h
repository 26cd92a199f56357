#pragma once
// Real faults of a data folder for storage tests, each set up inside a forked child
// (runInChild) so the test process and the machine stay as they were: a full disk, a read-only
// folder (each in two ways, as far as the machine allows), and another process holding a store.
// A way the machine does not allow says why; a set-up checks that the fault is really there.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace testing_support {

namespace faulty_detail {

inline bool writeText(const char* path, const std::string& text) {
    std::ofstream f(path);
    f << text;
    return static_cast<bool>(f.flush());
}

// A mount namespace of this process's own, with nothing shared back to the parent's.
inline bool ownMountNamespace(std::string& why) {
    if (::unshare(CLONE_NEWNS) != 0) {
        // Without the right to mount: a user namespace of its own gives it, where that is allowed.
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            why = std::string("no mount namespace (") + std::strerror(errno) + ")";
            return false;
        }
        writeText("/proc/self/setgroups", "deny");
        if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            why = "no user namespace mapping";
            return false;
        }
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why = std::string("mounts cannot be made private (") + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

// True when a new file in `dir` cannot be created and written: the fault is in effect.
inline bool refusesWrites(const std::string& dir, int* err = nullptr) {
    const std::string probe = dir + "/.write-probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        if (err) *err = errno;
        return true;
    }
    char block[8192] = {};
    size_t done = 0;
    ssize_t n = 0;
    while (done < sizeof block && (n = ::write(fd, block + done, sizeof block - done)) > 0)
        done += static_cast<size_t>(n);
    const bool failed = n < 0 || ::fsync(fd) != 0;
    if (err) *err = failed ? errno : 0;
    ::close(fd);
    ::unlink(probe.c_str());
    return failed;
}

}  // namespace faulty_detail

// How a full disk is made: a small tmpfs mounted over the folder (needs a mount namespace), or a
// limit on the size of files (RLIMIT_FSIZE), under which writes fail the same way (EFBIG).
enum class FullDiskBy { Tmpfs, FileSizeLimit };

inline const char* nameOf(FullDiskBy by) { return by == FullDiskBy::Tmpfs ? "tmpfs" : "file size limit"; }

// A full disk under `dir`, switched on and off: prepare() before the folder holds anything (a
// tmpfs is mounted over it), fill() to make it full, drain() to free it again.
class FullDisk {
public:
    FullDisk(std::string dir, FullDiskBy by) : dir_(std::move(dir)), by_(by) {}
    const std::string& why() const { return why_; }

    // False (with why()) when this machine cannot make the fault this way.
    bool prepare() {
        if (by_ == FullDiskBy::FileSizeLimit) return true;
        if (!faulty_detail::ownMountNamespace(why_)) return false;
        if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=512k,mode=0755") == 0) return true;
        why_ = std::string("tmpfs cannot be mounted (") + std::strerror(errno) + ")";
        return false;
    }

    // False (with why()) when the folder still takes writes afterwards.
    bool fill() {
        if (by_ == FullDiskBy::Tmpfs) {
            const std::string filler = dir_ + "/filler";
            int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            static char block[16384];
            while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {}
            if (fd >= 0) ::close(fd);
        } else {
            ::signal(SIGXFSZ, SIG_IGN);  // a write over the limit then fails with EFBIG
            ::getrlimit(RLIMIT_FSIZE, &saved_);
            rlimit tiny = saved_;
            tiny.rlim_cur = 1;
            if (::setrlimit(RLIMIT_FSIZE, &tiny) != 0) {
                why_ = std::string("no file size limit (") + std::strerror(errno) + ")";
                return false;
            }
        }
        int err = 0;
        if (!faulty_detail::refusesWrites(dir_, &err) || (err != ENOSPC && err != EFBIG && err != EDQUOT)) {
            why_ = "the folder still takes writes";
            return false;
        }
        return true;
    }

    void drain() {
        if (by_ == FullDiskBy::Tmpfs)
            ::unlink((dir_ + "/filler").c_str());
        else
            ::setrlimit(RLIMIT_FSIZE, &saved_);
    }

private:
    std::string dir_;
    FullDiskBy by_;
    std::string why_;
    rlimit saved_{};
};

// How a folder is made read-only: a read-only bind mount of it (needs a mount namespace), or
// permission bits (0555), for which root, who writes through them, becomes an unprivileged user.
enum class ReadOnlyBy { BindMount, Permissions };

inline const char* nameOf(ReadOnlyBy by) { return by == ReadOnlyBy::BindMount ? "read-only bind mount" : "mode 0555"; }

// Makes `dir` read-only for this process; false (with `why`) when this machine cannot do it this
// way. Permission bits are put back by restoreReadOnly, from the parent.
inline bool makeReadOnly(const std::string& dir, ReadOnlyBy by, std::string& why) {
    if (by == ReadOnlyBy::BindMount) {
        if (!faulty_detail::ownMountNamespace(why)) return false;
        struct statvfs vfs {};
        ::statvfs(dir.c_str(), &vfs);
        // A remount in a user namespace must keep the flags the mount already has.
        unsigned long keep = 0;
        if (vfs.f_flag & ST_NOSUID) keep |= MS_NOSUID;
        if (vfs.f_flag & ST_NODEV) keep |= MS_NODEV;
        if (vfs.f_flag & ST_NOEXEC) keep |= MS_NOEXEC;
        if (vfs.f_flag & ST_NOATIME) keep |= MS_NOATIME;
        if (vfs.f_flag & ST_NODIRATIME) keep |= MS_NODIRATIME;
        if (vfs.f_flag & ST_RELATIME) keep |= MS_RELATIME;
        if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | keep, nullptr) != 0) {
            why = std::string("no read-only bind mount (") + std::strerror(errno) + ")";
            return false;
        }
    } else {
        ::chmod(dir.c_str(), 0555);
        for (auto& e : std::filesystem::directory_iterator(dir)) ::chmod(e.path().c_str(), 0444);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            why = std::string("cannot drop root (") + std::strerror(errno) + ")";
            return false;
        }
    }
    if (!faulty_detail::refusesWrites(dir)) {
        why = "the folder still takes writes";
        return false;
    }
    return true;
}

inline void restoreReadOnly(const std::string& dir) {
    ::chmod(dir.c_str(), 0700);
    for (auto& e : std::filesystem::directory_iterator(dir)) ::chmod(e.path().c_str(), 0644);
}

// Every file in `dir` with its inode and bytes: equal snapshots mean nothing was written, moved
// or added.
inline std::map<std::string, std::string> folderSnapshot(const std::string& dir, const std::string& skip = "filler") {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name == skip) continue;
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        std::ifstream f(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        out[name] = std::to_string(st.st_ino) + ":" + bytes;
    }
    return out;
}

// Another process holding an SQLite store with an exclusive lock until the holder is destroyed.
class LockHolder {
public:
    explicit LockHolder(const std::string& path) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            sqlite3* db = nullptr;
            const bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                            sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
            const char c = ok ? '1' : '0';
            (void)!::write(ready[1], &c, 1);
            char ignored;
            (void)!::read(release[0], &ignored, 1);  // returns when the parent lets go
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char c = '0';
        if (pid_ > 0 && ::read(ready[0], &c, 1) != 1) c = '0';
        ::close(ready[0]);
        holding_ = c == '1';
    }
    ~LockHolder() {
        if (release_ >= 0) ::close(release_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool holding() const { return holding_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

// folderSnapshot reduced to a number that can come back from a child.
inline std::string folderDigest(const std::string& dir, const std::string& skip = "filler") {
    std::string all;
    for (const auto& [name, state] : folderSnapshot(dir, skip)) all += name + '\0' + state + '\0';
    return std::to_string(std::hash<std::string>{}(all));
}

}  // namespace testing_support
