/*
 * Saves whole files by filling a temporary in the target's folder, flushing it and renaming it
 * onto the target, in that order, so the target's name never points at half-written data. A failed
 * save removes its temporary and leaves its errno in a variable kept per thread, which the caller
 * reads afterwards. The names carry the writer's pid, and the cleanup relies on this: it parses
 * the pid back out and deletes a temporary only when that process is gone. Reading is separate and
 * bounded by a size limit.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Both the maker and the parser of temporary names use this mark, so they must agree on it; files
// made under another mark would never be cleaned up.
constexpr std::string_view kTemporaryMark = ".tmp-";

// Atomic, so two threads saving at once get different numbers and therefore different temporaries.
std::atomic<unsigned> gTemporaryCount{0};
thread_local int tLastWriteError = 0;

bool allDigits(std::string_view s) {
    // Ten digits are enough for the largest 32-bit pid, 2147483647, and keep std::stoll in
    // writerOf from throwing on a huge number.
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The pid in a temporary's name ("x.tmp-<pid>-<n>", or "x.tmp-<pid>" of older builds); 0 for
// any other name.
pid_t writerOf(std::string_view name) {
    // The last mark counts, because the target's own name may contain one: "a.tmp-1.tmp-42-7"
    // gives 42. A name that begins with its only mark has no target and is rejected.
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    const size_t dash = rest.find('-');
    // Without a dash this takes the whole rest, which is how the form without a counter is
    // accepted.
    std::string_view pid = rest.substr(0, dash);
    if (!allDigits(pid) || (dash != std::string_view::npos && !allDigits(rest.substr(dash + 1)))) return 0;
    const long long v = std::stoll(std::string(pid));
    return v > 0 && v <= INT32_MAX ? static_cast<pid_t>(v) : 0;
}

// A new temporary beside `path`, opened for writing; -1 when none can be made.
int createTemporary(const std::string& path, std::string& tmp) {
    for (int tries = 0; tries < 100; ++tries) {
        tmp = path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(gTemporaryCount++);
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken is worth another try with the next number; other errors, such
        // as a missing folder, would repeat. O_EXCL is what makes a taken name fail instead of
        // being opened.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool AtomicFile::write(const std::string& path, const void* data, size_t size) {
    tLastWriteError = 0;
    std::string tmp;
    int fd = createTemporary(path, tmp);
    if (fd < 0) {
        tLastWriteError = errno;
        Log::error("cannot write '" + path + "': " + std::strerror(tLastWriteError));
        return false;
    }
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    int err = 0;
    // One call may take only part of the data, so the loop moves on by what was taken. Empty data
    // skips the loop and yields an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing has no room left.
            err = n < 0 ? errno : ENOSPC;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The flush must come before the rename, or a crash could leave the new name on data that
    // never reached the disk.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // Closing can report a late write error too; the first error is kept because it names the
    // cause.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        tLastWriteError = err;
        Log::error("cannot write '" + path + "': " + std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent path, so its folder is the current one.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::vector<uint8_t>> AtomicFile::read(const std::string& path, size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Checked on the open descriptor, so the answer concerns the very file that is read, even if
    // the path is renamed over meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> out(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // A file that shrank after its size was taken ends early; the unused zero bytes are cut off.
    out.resize(got);
    return out;
}

std::optional<std::string> AtomicFile::readText(const std::string& path, size_t maxBytes) {
    auto bytes = read(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

int AtomicFile::lastWriteError() { return tLastWriteError; }

void AtomicFile::forgetLastWriteError() { tLastWriteError = 0; }

bool AtomicFile::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int AtomicFile::removeStaleTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t pid = writerOf(name);
        // Temporaries of this process are skipped because another thread may be writing one right
        // now.
        if (pid == 0 || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only asks whether the pid exists. ESRCH alone proves it
        // does not; EPERM, for instance, means it runs under another user.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // its writer may still be at work
        struct stat st {};
        const std::string full = it->path().string();
        // lstat looks at the entry itself, so a symbolic link with a matching name is left alone.
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(full.c_str()) == 0) {
            ++removed;
        } else {
            Log::error("cannot remove the stale temporary '" + full + "': " + std::strerror(errno));
        }
    }
    if (removed > 0) Log::info("removed " + std::to_string(removed) + " stale temporary files from '" + folder + "'");
    return removed;
}

}  // namespace engine
