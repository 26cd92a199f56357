#pragma once
// Runs the cubiloom executable with arguments and collects what it prints (stdout and stderr).
#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace testing_support {

struct BinaryRun {
    int status = -1;  // the exit code, or -1 when the program did not exit normally
    std::string out;
};

inline BinaryRun runCubiloom(const std::string& args) {
    BinaryRun r;
    FILE* p = popen((std::string(CUBILOOM_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace testing_support
