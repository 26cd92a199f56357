// The executable on a data folder it cannot write or cannot have: it says so in one plain line,
// keeps the stored progress, and never moves or overwrites the store.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/FaultyFolder.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using testing_support::BinaryRun;

// Keeps the store and the scripts in separate temporary folders, so a script can be written while
// the data folder is read-only and does not count in the digest taken of that folder.
struct Folders {
    std::string data = testing_support::uniqueTempDir("cubiloom-storage-run");
    std::string scripts = testing_support::uniqueTempDir("cubiloom-storage-scripts");
    ~Folders() {
        // The read-only state goes first, since remove_all cannot delete entries from a folder
        // that refuses writes. This also covers a test that stops early at a failed assertion. The
        // error_code overloads keep the destructor from throwing.
        testing_support::restoreReadOnly(data);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        std::filesystem::remove_all(scripts, ec);
    }
    // A script any user can read (a run may drop root).
    std::string script(const std::string& name, const std::string& text) {
        ::chmod(scripts.c_str(), 0755);
        const std::string path = scripts + "/" + name;
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the mode changes and before a run reads it.
        std::ofstream(path) << text;
        ::chmod(path.c_str(), 0644);
        return path;
    }
    std::string args(const std::string& script) const {
        return "--headless --seed 2 --data-dir " + data + " --script " + script;
    }
};

// A player who passed the terms and named themselves, with coins to lose.
void firstRun(Folders& f) {
    const BinaryRun r = testing_support::runCubiloom(f.args(f.script("first.txt",
                                                                     "wait-active acceptAGBButton true 20\n"
                                                                     "tap acceptAGBButton\n"
                                                                     "type chooseNameInputField Ada\n"
                                                                     "tap chooseNameButton\n"
                                                                     "set-int Coins 123456\n"
                                                                     "expect-string PlayerName Ada\n")));
    ASSERT_EQ(r.status, 0) << r.out;
}

// 123456 is the amount firstRun stores, so a store that was reset or overwritten fails the
// expect-int. Every line ends in a newline because the tests append their own lines.
const char* kReturningPlayer =
    "wait-active playButton true 20\n"
    "wait 1\n"
    "expect-int Coins 123456\n"
    "expect-string PlayerName Ada\n"
    "expect-text coinText 123456\n";

// Runs the executable in a child that first applies `fault`; `skip` is set when it could not.
template <class Fault>
BinaryRun runWith(Fault fault, const std::string& args, std::string& skip) {
    BinaryRun r;
    int out[2];
    if (::pipe(out) != 0) return r;
    // fork copies unflushed stdio buffers. Without this flush the child's own fflush would send
    // the test's pending text into the pipe ahead of "SKIP ", and the check at position 0 would
    // miss the marker.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        std::string why;
        // The fault runs in the child, so what it changes about the process itself, such as its
        // user, ends with the child and the test keeps its rights.
        if (!fault(why)) {
            std::printf("SKIP %s", why.c_str());
            // _exit does not flush stdio, and stdout is a pipe here, so the reason would be lost
            // without this.
            std::fflush(stdout);
            ::_exit(77);
        }
        // Dropping root can leave the build folder out of reach (a private checkout folder).
        if (::access(CUBILOOM_BINARY, X_OK) != 0) {
            std::printf("SKIP the game cannot be run from here (%s)", std::strerror(errno));
            std::fflush(stdout);
            ::_exit(77);
        }
        // execl returns only when it fails, so the _exit(127) after it is reached just then; 127
        // is also what a shell answers for a command it cannot find.
        const std::string cmd = std::string(CUBILOOM_BINARY) + " " + args;
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // read answers 0 only when no write end is left open, which is why the parent closed its own
    // first. Reading before waitpid keeps a child with much output from blocking on a full pipe.
    char buf[512];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) r.out.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    // A run ended by a signal has no exit status; -1 matches none of the expected ones.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    // Both the status and the leading marker are needed, so a game that exits with 77 by itself is
    // not taken for a skip. substr(5) drops "SKIP " and leaves the reason.
    if (r.status == 77 && r.out.rfind("SKIP ", 0) == 0) skip = r.out.substr(5);
    return r;
}

TEST(StorageRun, AnotherCopyHoldingTheStoreIsToldAndLeftAlone) {
    Folders f;
    firstRun(f);
    const std::string store = f.data + "/settings.db";
    {
        // The inner block bounds the holder's life, so the store is free again before the next
        // start below.
        testing_support::LockHolder other(store);
        ASSERT_TRUE(other.holding());
        // Taken once the lock is held, so anything the holder itself leaves in the folder is in
        // both digests.
        const std::string before = testing_support::folderDigest(f.data);
        const BinaryRun r = testing_support::runCubiloom("--headless --frames 5 --data-dir " + f.data);
        EXPECT_EQ(r.status, 4) << r.out;
        EXPECT_NE(r.out.find("cubiloom: another copy of Cubiloom is using " + store + "; close it and start again\n"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("damaged"), std::string::npos) << r.out;
        EXPECT_EQ(testing_support::folderDigest(f.data), before) << "nothing in the folder was touched";
    }
    const BinaryRun next = testing_support::runCubiloom(
        f.args(f.script("next.txt", std::string(kReturningPlayer) + "expect-active storageNoticePanel false\n")));
    EXPECT_EQ(next.status, 0) << next.out;
}

TEST(StorageRun, AReadOnlyFolderIsSaidPlainlyOnTheStartPageAndItsProgressPlayed) {
    using testing_support::ReadOnlyBy;
    Folders f;
    firstRun(f);
    // After checking the notice, the script changes the coins to 7 and starts a game, so there is
    // something to save. The next start still expecting 123456 shows that the 7 never reached the
    // store.
    const std::string readOnly = f.script(
        "ro.txt",
        std::string(kReturningPlayer) +
            "expect-active storageNoticePanel true\n"
            "expect-text storageNoticeText \"The data folder is read-only: your progress is not being saved.\"\n"
            "set-int Coins 7\n"
            "tap playButton\n"
            "wait 0.2\n");
    std::string unavailable;
    int made = 0;
    for (ReadOnlyBy by : {ReadOnlyBy::BindMount, ReadOnlyBy::Permissions}) {
        SCOPED_TRACE(testing_support::nameOf(by));
        const std::string before = testing_support::folderDigest(f.data);
        std::string skip;
        const BinaryRun r = runWith([&](std::string& why) { return testing_support::makeReadOnly(f.data, by, why); },
                                    f.args(readOnly), skip);
        // Comes before the skip check, because a fault can fail halfway, and before the next
        // start, which needs a writable folder.
        testing_support::restoreReadOnly(f.data);
        if (!skip.empty()) {
            unavailable += std::string(testing_support::nameOf(by)) + ": " + skip + "; ";
            continue;
        }
        ++made;
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("cubiloom: the data folder " + f.data + " is read-only: progress is not saved\n"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("damaged"), std::string::npos) << r.out;
        EXPECT_EQ(testing_support::folderDigest(f.data), before) << "nothing in the folder was written or moved";
        const BinaryRun next = testing_support::runCubiloom(
            f.args(f.script("next.txt", std::string(kReturningPlayer) + "expect-active storageNoticePanel false\n")));
        EXPECT_EQ(next.status, 0) << "the next start has the old progress:\n" << next.out;
    }
    // One method that works is enough for a result; the test is skipped only when both were
    // unavailable, with the reasons gathered above.
    if (made == 0) GTEST_SKIP() << "this machine cannot make a folder read-only: " << unavailable;
}

}  // namespace
