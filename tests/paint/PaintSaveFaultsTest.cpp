// A paint save that cannot be written: on a full disk and past a limit on the size of files the
// screen says why long enough to read it, the visit goes on and the old file stays; under the
// limit the game is not killed by the signal such a write raises.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "PaintVisit.h"
#include "paint/PaintFiles.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Text.h"
#include "support/ChildProcess.h"
#include "support/FaultyFolder.h"
#include "support/TempDir.h"

namespace {

using paint_test::PaintVisit;
using testing_support::FullDiskBy;

// Failed saves are provoked in two ways. The fixture's test enters a canvas here and makes each
// kind of full disk in a child, whose findings come back as named strings and are judged by the
// parent. The other test forks and runs the game's own binary under a file size limit, judging it
// by its exit status and by the file left in the folder. In both an old file is put in place
// first, which makes the save ask before it overwrites and shows afterwards whether the old bytes
// were kept.
const std::string kOldFile = "an older painting";

class PaintSaveFaults : public PaintVisit {
protected:
    const PaintFile& tenFile() { return *PaintFiles::Find("2_2"); }
    std::string failedText() { return object("paintSaveFailedText").getComponent<engine::Text>()->text(); }
};

TEST_F(PaintSaveFaults, ASaveOnAFullDiskSaysSoLongEnoughToReadAndKeepsTheOldFile) {
    tw.settings().setInt("PaintTutorial", 11);
    enter(10);
    settle();
    // Counts the kinds of full disk this machine could make; with none, the test is reported as
    // skipped and not as passed.
    int made = 0;
    for (FullDiskBy by : {FullDiskBy::Tmpfs, FullDiskBy::FileSizeLimit}) {
        SCOPED_TRACE(testing_support::nameOf(by));
        const testing_support::ChildReport r = testing_support::runInChild([&](testing_support::Report& rep) {
            testing_support::FullDisk disk(tw.dataDir(), by);
            if (!disk.prepare()) return rep.set("unavailable", disk.why());
            // The old file has to be written before fill(), while there is still room for it.
            if (!engine::AtomicFile::write(PaintFiles::Path(tenFile()), kOldFile)) return rep.set("old", "not written");
            if (!disk.fill()) return rep.set("unavailable", disk.why());
            tap("savePaint2_2Button");
            // The file exists, so the first button only asks; this one starts the save.
            tap("paintSaveAndOverrideButton");
            rep.set("failed", shown("paintSaveFailedImage") ? 1 : 0);
            rep.set("saved", shown("paintSavingImage") ? 1 : 0);
            std::string text = failedText();
            // The message may break its line between the words searched for, so line breaks become
            // blanks.
            std::replace(text.begin(), text.end(), '\n', ' ');
            rep.set("text", text);
            script("wait 2\n");
            rep.set("after2s", shown("paintSaveFailedImage") ? 1 : 0);
            script("wait 2\n");
            rep.set("after4s", shown("paintSaveFailedImage") ? 1 : 0);
            rep.set("visit", builder(10) != nullptr ? 1 : 0);
            // A file that cannot be read counts as changed, since the empty text differs from
            // kOldFile.
            rep.set("old", engine::AtomicFile::readText(PaintFiles::Path(tenFile())).value_or("") == kOldFile
                               ? "kept"
                               : "changed");
        });
        EXPECT_EQ(r.status, 0);
        if (r.has("unavailable")) continue;
        ++made;
        EXPECT_EQ(r["failed"], "1");
        EXPECT_EQ(r["saved"], "0");
        EXPECT_NE(r["text"].find("disk is full"), std::string::npos) << r["text"];
        EXPECT_EQ(r["after2s"], "1") << "still there to be read";
        EXPECT_EQ(r["after4s"], "0");
        EXPECT_EQ(r["visit"], "1");
        EXPECT_EQ(r["old"], "kept");
    }
    if (made == 0) GTEST_SKIP() << "this machine can make no full disk";
}

// The game itself under a limit on the size of files, as `ulimit -f` sets it, with the signal a
// write past the limit raises left at its default (which ends a process).
TEST(PaintSaveUnderAFileSizeLimit, TheSaveFailsOnTheScreenAndTheGameGoesOn) {
    const std::string dir = testing_support::uniqueTempDir("cubiloom-fsize");
    const std::string paintFile = dir + "/colors2_2.qov";
    std::ofstream(paintFile) << kOldFile;
    const std::string script = dir + "/save.txt";
    // The taps lead from the start of the game to the 10 x 10 canvas and save over the old file.
    // The expect-active lines are checks made inside the game, and the last one, a second after
    // the failed save, shows that the paint screen is still up.
    std::ofstream(script) << "wait-active acceptAGBButton true 20\n"
                             "tap acceptAGBButton\n"
                             "type chooseNameInputField Ada\n"
                             "tap chooseNameButton\n"
                             "set-int BeginVideo 1\n"
                             "set-int PaintTutorial 11\n"
                             "tap playButton\n"
                             "wait 0.1\n"
                             "tap paintButton\n"
                             "tap paint10_10PlayButton\n"
                             "wait 1\n"
                             "tap savePaint2_2Button\n"
                             "tap paintSaveAndOverrideButton\n"
                             "expect-active paintSaveFailedImage true\n"
                             "expect-active paintSavingImage false\n"
                             "wait 1\n"
                             "expect-active paintHolder true\n"
                             "quit\n";
    const std::string binary = CUBILOOM_BINARY;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        // getrlimit fills in the hard limit, so that only the soft one is lowered. The limit and
        // the default signal action both pass through exec to the game.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;  // less than the canvas's file, which is about 2 KB
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // With the output on /dev/null, the size limit cannot strike text that would otherwise go
        // to a file.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(binary.c_str(), binary.c_str(), "--headless", "--script", script.c_str(), "--data-dir", dir.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    // This also fails on 127, which the child returns when execl could not start the game.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the script's expectations";
    std::ifstream kept(paintFile);
    // The extra parentheses keep this from being read as a function declaration; the stream
    // iterators take every byte, blanks included.
    const std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, kOldFile);
    std::filesystem::remove_all(dir);
}

}  // namespace
