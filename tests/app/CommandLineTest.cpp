/*
 * Checks the command line at two levels: the parser is called directly for values and errors, and
 * the built binary is run through a shell for its exit status and printed text. The runs expect
 * status 0 for success, 2 for a command line that is refused, and 1 for a sound folder that cannot
 * be made. Tests that write files work in a temporary folder of their own and remove it at the
 * end.
 */
#include <gtest/gtest.h>
#include "support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/AppOptions.h"

using engine::AppOptions;

namespace {

// The status is the exit code, or -1 when the process could not be started or did not exit
// normally.
struct ProcessResult {
    int status;
    std::string out;
};

ProcessResult run(const std::string& args, const std::string& prefix = "") {
    // The shell splits this string, so arguments with spaces would need quotes, and a prefix must
    // end in its own space. Standard error is merged into the output, so one search finds messages
    // from either stream.
    std::string cmd = prefix + std::string(CUBILOOM_BINARY) + " " + args + " 2>&1";
    ProcessResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    int st = pclose(p);
    // pclose returns a wait status, not an exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS takes the 2 back out.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(CommandLine, ParsesEveryOption) {
    AppOptions o =
        AppOptions::parse({"--headless", "--frames", "30", "--data-dir", "/tmp/x", "--seed", "7", "--screenshot",
                           "/tmp/s.png", "--render-sounds", "/tmp/snd", "--music-seconds", "12.5"});
    EXPECT_TRUE(o.error.empty());
    EXPECT_EQ(o.renderSounds.value(), "/tmp/snd");
    EXPECT_EQ(o.musicSeconds.value(), 12.5);
    EXPECT_EQ(o.screenshot.value(), "/tmp/s.png");
    EXPECT_FALSE(AppOptions::parse({}).screenshot);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames.value(), 30);
    EXPECT_EQ(o.dataDir.value(), "/tmp/x");
    EXPECT_EQ(o.seed.value(), 7u);
    // Each list is parsed alone and must set an error: a value left out or empty, a negative
    // count, trailing characters as in "3x", an unknown option, and music lengths of 0 and 601
    // seconds.
    for (auto bad : std::vector<std::vector<std::string>>{{"--frames"},
                                                          {"--frames", "-1"},
                                                          {"--frames", "3x"},
                                                          {"--seed", "abc"},
                                                          {"--bogus"},
                                                          {"--data-dir", ""},
                                                          {"--screenshot"},
                                                          {"--screenshot", ""},
                                                          {"--render-sounds"},
                                                          {"--render-sounds", ""},
                                                          {"--music-seconds", "0"},
                                                          {"--music-seconds", "x"},
                                                          {"--music-seconds", "601"}})
        EXPECT_FALSE(AppOptions::parse(bad).error.empty()) << bad[0];
}

TEST(CommandLine, HeadlessRunStopsAfterItsFramesAndKeepsItsDataFolder) {
    std::string dir = testing_support::uniqueTempDir("cubiloom-cli-test");
    // The folder is cleared first, so the settings.db found after the run was made by that run.
    std::filesystem::remove_all(dir);
    ProcessResult r = run("--headless --frames 30 --seed 1 --data-dir " + dir);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("stopped after 30 frames"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/settings.db"));
    std::filesystem::remove_all(dir);

    ProcessResult help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    ProcessResult version = run("--version");
    EXPECT_NE(version.out.find("cubiloom "), std::string::npos);
    EXPECT_EQ(run("--nonsense").status, 2);
    EXPECT_EQ(run("--headless --frames 1 --music-seconds 5").status, 2) << "goes with --render-sounds only";
    // Not even root can make a folder under /proc, so this fails the same way whichever user runs
    // the tests.
    EXPECT_EQ(run("--render-sounds /proc/cubiloom-sounds").status, 1) << "a folder that cannot be made";
}

TEST(CommandLine, WithoutADisplayItSaysSoAndHowToRunAnyway) {
    std::string dir = testing_support::uniqueTempDir("cubiloom-cli-nodisplay");
    // Besides both display variables, SDL_VIDEODRIVER is removed, so a driver picked in the
    // tester's environment cannot let the program start without a display.
    ProcessResult r = run("--frames 3 --data-dir " + dir, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("xvfb-run"), std::string::npos) << r.out;
    // A screenshot needs a window; asking for one headless is refused before anything runs.
    ProcessResult h = run("--headless --frames 1 --screenshot x.png --data-dir " + dir);
    EXPECT_EQ(h.status, 2);
    EXPECT_NE(h.out.find("--screenshot needs a window"), std::string::npos) << h.out;
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(CommandLine, ScriptedRunReportsEachExpectationAndFailsOnAMiss) {
    std::string dir = testing_support::uniqueTempDir("cubiloom-script-test");
    std::filesystem::remove_all(dir);
    // The scripts are written here before the binary runs, so the folder must exist by then.
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& text) {
        std::string path = dir + "/" + name;
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        return path;
    };
    // The first script reads back the 5 it set three frames earlier and passes; the second sets
    // Ada but expects Bob, so it must miss.
    std::string good = write("good.txt", "set-int ScriptProbe 5\nframes 3\nexpect-int ScriptProbe 5\n");
    std::string bad = write("bad.txt", "set-string ScriptName Ada\nframes 2\nexpect-string ScriptName Bob\n");
    ProcessResult ok = run("--headless --data-dir " + dir + "/data --script " + good);
    EXPECT_EQ(ok.status, 0) << ok.out;
    EXPECT_NE(ok.out.find("PASS"), std::string::npos) << ok.out;
    // Both runs share one data folder, but the scripts use different keys, so a value kept from
    // the first cannot decide the second.
    ProcessResult miss = run("--headless --data-dir " + dir + "/data --script " + bad);
    EXPECT_NE(miss.status, 0) << miss.out;
    EXPECT_NE(miss.out.find("FAIL"), std::string::npos) << miss.out;
    // A script that cannot be read is refused with 2, whereas a missed expectation above need only
    // give a status other than 0.
    EXPECT_EQ(run("--headless --script " + dir + "/missing.txt").status, 2);
    ProcessResult folder = run("--headless --script " + dir);
    EXPECT_EQ(folder.status, 2) << "a folder is no script";
    EXPECT_NE(folder.out.find(dir + " is not a file"), std::string::npos) << folder.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
