#pragma once
// Runs part of a test in a forked child: for faults that must not reach the test process (a
// mount of its own, a size limit on files, dropped privileges, a kill) or a memory measurement of
// its own. The child fills a report of named values that comes back to the parent; it never runs
// GoogleTest assertions.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace testing_support {

struct ChildReport {
    int status = -1;  // the child's exit code, -1 when it did not exit normally
    std::map<std::string, std::string> values;

    bool has(const std::string& k) const { return values.count(k) > 0; }
    std::string operator[](const std::string& k) const {
        auto it = values.find(k);
        return it == values.end() ? std::string() : it->second;
    }
};

// What the child reports: one value per name, no line breaks in either.
class Report {
public:
    void set(const std::string& k, const std::string& v) { text_ += k + "\t" + v + "\n"; }
    void set(const std::string& k, long long v) { set(k, std::to_string(v)); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

template <class Body>
ChildReport runInChild(Body body) {
    ChildReport r;
    int fds[2];
    if (::pipe(fds) != 0) return r;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return r;
    if (pid == 0) {
        ::close(fds[0]);
        Report report;
        body(report);
        const std::string& t = report.text();
        size_t done = 0;
        while (done < t.size()) {
            ssize_t n = ::write(fds[1], t.data() + done, t.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string all;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) all.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    size_t from = 0;
    while (from < all.size()) {
        size_t nl = all.find('\n', from);
        if (nl == std::string::npos) nl = all.size();
        const std::string line = all.substr(from, nl - from);
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) r.values[line.substr(0, tab)] = line.substr(tab + 1);
        from = nl + 1;
    }
    return r;
}

// The peak resident memory of this process so far and its present size, in KiB (/proc).
inline long memoryKiB(const char* field) {
    std::ifstream f("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

}  // namespace testing_support
