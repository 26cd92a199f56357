// The intro cinematic as the executable draws it in a window, on a private Xvfb display: five
// moments from the hopping characters to the closing fade.
#include <gtest/gtest.h>
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/PngFile.h"
#include "platform/render/XvfbDisplay.h"

namespace {

// Share of pixels whose colour differs visibly between two shots of the same size.
double changedShare(const engine::PixelImage& a, const engine::PixelImage& b) {
    // The cast comes before the product so that it is computed in size_t and not in int.
    const size_t n = static_cast<size_t>(a.width) * a.height;
    size_t changed = 0;
    for (size_t i = 0; i < n; ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c]));
        // The differences of red, green and blue are added and alpha is skipped. Differences of
        // 10, 10 and 10 make 30 and do not count; 11, 10 and 10 make 31 and do.
        changed += d > 30;
    }
    return double(changed) / double(n);
}

// A pixel is dark only if its three colour channels are each below 40: (39, 39, 39) counts, (40,
// 0, 0) does not.
double darkShare(const engine::PixelImage& img) {
    const size_t n = static_cast<size_t>(img.width) * img.height;
    size_t dark = 0;
    for (size_t i = 0; i < n; ++i) dark += img.rgba[i * 4] < 40 && img.rgba[i * 4 + 1] < 40 && img.rgba[i * 4 + 2] < 40;
    return double(dark) / double(n);
}

TEST(IntroScreenshot, FiveMomentsFromTheHopsToTheClosingFade) {
    REQUIRE_XVFB();
    const std::string dir = testing_support::uniqueTempDir("cubiloom-intro-shots");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/shots.txt";
    const char* shots[] = {"hops", "arrival", "smash", "cubes", "fade"};
    {
        FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_TRUE(f);
        // BeginVideo 0 makes Play start the intro. The waits add up, so the pictures are asked for
        // about 4.5, 8, 11.5, 17.1 and 22.6 s after the tap.
        std::fprintf(f,
                     "set-int FirstAppOpen 1\nset-int PlayerNameCheck 1\nset-int BeginVideo 0\nset-int Music 1\n"
                     "set-int Sound 1\nset-int Coins 350\n"
                     "wait-active playButton true 20\nwait 1\ntap playButton\n"
                     "wait 4.5\nscreenshot %s/hops.png\n"
                     "wait 3.5\nscreenshot %s/arrival.png\n"
                     "wait 3.5\nscreenshot %s/smash.png\n"
                     "wait 5.6\nscreenshot %s/cubes.png\n"
                     "wait 5.5\nscreenshot %s/fade.png\nquit\n",
                     dir.c_str(), dir.c_str(), dir.c_str(), dir.c_str(), dir.c_str());
        // Closing writes out what is still buffered, so the program started below reads a complete
        // script.
        std::fclose(f);
    }
    // The fixed seed keeps the random draws the same from run to run.
    const testing_support::BinaryRun run =
        testing_support::runCubiloom("--seed 4 --data-dir " + dir + "/data --script " + script);
    const std::string& out = run.out;
    ASSERT_EQ(run.status, 0) << out;

    std::optional<engine::PixelImage> previous;
    for (const char* shot : shots) {
        auto img = engine::PngFile::read(dir + "/" + shot + ".png");
        ASSERT_TRUE(img) << shot << "\n" << out;
        // Empty for the first shot, which has nothing to be compared with.
        if (previous) {
            EXPECT_GT(changedShare(*previous, *img), 0.05) << shot << ": the picture did not move on";
        }
        if (std::string(shot) != "fade") {
            EXPECT_LT(darkShare(*img), 0.5) << shot << ": the opening overlay still covers it";
        }
        previous = std::move(img);
    }
    // After the loop this holds the last picture, the fade.
    EXPECT_GT(darkShare(*previous), 0.8) << "the closing overlay covers the screen";
    // On a failure the folder stays, so the pictures can be looked at.
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
