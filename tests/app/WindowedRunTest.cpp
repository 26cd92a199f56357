// The executable with a window, on a private Xvfb display.
#include <gtest/gtest.h>
#include "support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/render/PngFile.h"
#include "platform/render/XvfbDisplay.h"

namespace {

TEST(WindowedRun, OpensTheDefaultWindowAndSavesTheLastFrame) {
    REQUIRE_XVFB();
    const std::string dir = testing_support::uniqueTempDir("cubiloom-windowed-run");
    // Starts from an empty folder, so the run has no earlier store and last.png can only come from
    // this run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string png = dir + "/last.png";
    // DISPLAY now names the private server.
    std::string cmd =
        std::string(CUBILOOM_BINARY) + " --frames 5 --seed 1 --data-dir " + dir + " --screenshot " + png + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // Output is read to its end first, so the program cannot block on a full pipe. pclose answers
    // a wait status, which WIFEXITED must accept before WEXITSTATUS means anything.
    int st = pclose(p);
    ASSERT_TRUE(WIFEXITED(st)) << out;
    EXPECT_EQ(WEXITSTATUS(st), 0) << out;
    EXPECT_NE(out.find("stopped after 5 frames"), std::string::npos) << out;
    auto img = engine::PngFile::read(png);
    ASSERT_TRUE(img) << out;
    // The command names no size, so 540 x 960 is the default window.
    EXPECT_EQ(img->width, 540);
    EXPECT_EQ(img->height, 960);
    std::filesystem::remove_all(dir);
}

}  // namespace
