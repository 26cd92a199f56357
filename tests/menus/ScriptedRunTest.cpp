// The executable runs the start page's demo script: terms, name entry, Play and back.
#include <gtest/gtest.h>
#include "support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Starts the binary without a window on a data folder removed beforehand, gathers its output and
// errors through one pipe, and judges the run by its exit status and the words found in that text.
TEST(ScriptedRun, ANewPlayerPassesTheTermsNamesThemselvesAndOpensTheModeMenu) {
    const std::string dir = testing_support::uniqueTempDir("cubiloom-start-page-script");
    std::filesystem::remove_all(dir);
    const std::string script = std::string(CUBILOOM_TEST_DATA_DIR) + "/scripts/start-page-play.txt";
    const std::string cmd =
        std::string(CUBILOOM_BINARY) + " --headless --seed 3 --data-dir " + dir + " --script " + script + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // The pipe has been read to its end by now, so the child cannot stall on a full one.
    const int st = pclose(p);
    ASSERT_TRUE(WIFEXITED(st)) << out;
    EXPECT_EQ(WEXITSTATUS(st), 0) << out;
    EXPECT_EQ(out.find("FAIL"), std::string::npos) << out;
    EXPECT_NE(out.find("PASS"), std::string::npos) << out;
    EXPECT_NE(out.find("PlayerName"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

}  // namespace
