// The start page and the mode menu as the executable draws them in a window, on a private
// Xvfb display: the background is one of the ten menu colours and each screen shows its own
// buttons.
#include <gtest/gtest.h>
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/render/PngFile.h"
#include "platform/render/XvfbDisplay.h"

namespace {

// Runs the game binary on a script that seeds the settings, takes two screenshots and quits, then
// judges the PNGs by their colours alone. commonest() finds a shot's background by a vote over
// rounded colours, and countNear() measures how much of a button's colour is present. Both read
// through pixel(), which turns bytes into floats from 0 to 1, so the colour tables and tolerances
// use that scale too. The shots are read only after the process has ended with status 0.
struct Rgb {
    float r, g, b;
};

Rgb pixel(const engine::PixelImage& img, size_t i) {
    return {img.rgba[i * 4] / 255.0f, img.rgba[i * 4 + 1] / 255.0f, img.rgba[i * 4 + 2] / 255.0f};
}

// The tolerance holds for each channel by itself and is strict. Between two colours read from
// bytes, 0.03 lets a channel be 7 steps of 255 apart (0.027) but not 8 (0.031).
bool near(Rgb a, Rgb b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

int countNear(const engine::PixelImage& img, Rgb c) {
    int n = 0;
    for (size_t i = 0; i < static_cast<size_t>(img.width) * img.height; ++i) n += near(pixel(img, i), c);
    return n;
}

// The colour most pixels have, to a hundredth.
Rgb commonest(const engine::PixelImage& img) {
    // Rounding to hundredths puts neighbouring shades in one bucket: 206 and 207 of 255 both count
    // as 81.
    std::map<std::array<int, 3>, int> counts;
    for (size_t i = 0; i < static_cast<size_t>(img.width) * img.height; ++i) {
        const Rgb p = pixel(img, i);
        ++counts[{static_cast<int>(std::lround(p.r * 100)), static_cast<int>(std::lround(p.g * 100)),
                  static_cast<int>(std::lround(p.b * 100))}];
    }
    // Needs an image of at least one pixel, as an empty map has no entry to read. On a tie the
    // lowest red, then green, then blue wins, since only a larger count replaces best.
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second) best = it;
    return {best->first[0] / 100.0f, best->first[1] / 100.0f, best->first[2] / 100.0f};
}

const Rgb kBackgrounds[] = {
    {0.8117f, 0.545f, 0.6934f}, {0.7721f, 0.545f, 0.8117f},  {0.6372f, 0.545f, 0.8117f}, {0.545f, 0.6102f, 0.8117f},
    {0.545f, 0.8117f, 0.8015f}, {0.545f, 0.8117f, 0.5497f},  {0.7223f, 0.8117f, 0.545f}, {0.8117f, 0.7487f, 0.545f},
    {0.8117f, 0.6298f, 0.545f}, {0.8113f, 0.5434f, 0.5434f},
};
constexpr Rgb kPlayGreen{0.16f, 0.72f, 0.36f};
constexpr Rgb kSnakeOrange{0.95f, 0.55f, 0.12f};

TEST(MenuScreenshot, StartPageAndModeMenuOverAMenuBackground) {
    REQUIRE_XVFB();
    const std::string dir = testing_support::uniqueTempDir("cubiloom-menu-shots");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/shots.txt";
    {
        FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_TRUE(f);
        std::fprintf(f,
                     "set-int FirstAppOpen 1\nset-int PlayerNameCheck 1\nset-int BeginVideo 1\nset-int Coins 350\n"
                     "wait-active playButton true 20\nwait 3\nscreenshot %s/start.png\n"
                     "tap playButton\nwait 0.5\nscreenshot %s/modes.png\nquit\n",
                     dir.c_str(), dir.c_str());
        // Closing writes out the buffered script, so it must happen before the binary starts and
        // reads it.
        std::fclose(f);
    }
    const testing_support::BinaryRun run =
        testing_support::runCubiloom("--seed 4 --data-dir " + dir + "/data --script " + script);
    const std::string& out = run.out;
    ASSERT_EQ(run.status, 0) << out;

    for (const char* shot : {"start", "modes"}) {
        auto img = engine::PngFile::read(dir + "/" + shot + ".png");
        ASSERT_TRUE(img) << shot << "\n" << out;
        const Rgb back = commonest(*img);
        bool isMenuColour = false;
        for (const Rgb& c : kBackgrounds) isMenuColour |= near(back, c, 0.02f);
        EXPECT_TRUE(isMenuColour) << shot << ": " << back.r << " " << back.g << " " << back.b;
        const int green = countNear(*img, kPlayGreen);
        const int orange = countNear(*img, kSnakeOrange);
        // The counts are absolute pixels. Orange must stay under 8000 on the start page and pass
        // 15000 on the mode menu, and that gap tells the two screens apart.
        if (std::string(shot) == "start") {
            EXPECT_GT(green, 30000) << "the Play button";
            EXPECT_LT(orange, 8000) << "no Snake button";
        } else {
            EXPECT_GT(orange, 15000) << "the Snake button";
            EXPECT_GT(green, 15000) << "the Pattern button";
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
