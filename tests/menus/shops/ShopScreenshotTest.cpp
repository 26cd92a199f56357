// Both shops as the executable draws them in a window on a private Xvfb display: the character
// shop on a character for sale and the upgrades shop with its eight coloured level bars.
#include <gtest/gtest.h>
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/render/PngFile.h"
#include "platform/render/XvfbDisplay.h"

namespace {

// Channels run from 0 to 1, not from 0 to 255.
struct Rgb {
    float r, g, b;
};

// Counts matching pixels over the whole picture, wherever they lie. Each channel must be within
// the tolerance and alpha is ignored. For a red of 0.95 and a tolerance of 0.03, the bytes 235 to
// 249 match.
int countNear(const engine::PixelImage& img, Rgb c, float tol = 0.03f) {
    int n = 0;
    for (size_t i = 0; i < static_cast<size_t>(img.width) * img.height; ++i) {
        const float r = img.rgba[i * 4] / 255.0f, g = img.rgba[i * 4 + 1] / 255.0f, b = img.rgba[i * 4 + 2] / 255.0f;
        n += std::fabs(r - c.r) < tol && std::fabs(g - c.g) < tol && std::fabs(b - c.b) < tol;
    }
    return n;
}

constexpr Rgb kBuyOrange{0.95f, 0.55f, 0.12f};
constexpr Rgb kSelectGreen{0.16f, 0.72f, 0.36f};
constexpr Rgb kPaintbrushBar{0.93f, 0.33f, 0.36f};
constexpr Rgb kScorePointerBar{0.90f, 0.40f, 0.75f};

TEST(ShopScreenshot, CharacterShopOnARobotForSaleAndUpgradesShopWithItsBars) {
    REQUIRE_XVFB();
    const std::string dir = testing_support::uniqueTempDir("cubiloom-shop-shots");
    // Emptied first, so that a picture left by an earlier run cannot stand in for one this run
    // failed to write.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/shots.txt";
    {
        FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_TRUE(f);
        // The settings come before the first wait, so the shops open with 350 coins and magnet
        // level 4. The directory is passed twice, once for each screenshot path.
        std::fprintf(f,
                     "set-int FirstAppOpen 1\nset-int PlayerNameCheck 1\nset-int BeginVideo 1\nset-int Coins 350\n"
                     "set-int PlayerSelect 1\nset-int Magnet 4\n"
                     "wait-active playButton true 20\nwait 1\ntap moreShopsButton\nwait 0.3\n"
                     "tap playerShopButton\nwait 0.3\ntap player004001ButtonFromScrollView\nwait 0.5\n"
                     "screenshot %s/characters.png\n"
                     "tap backFromPlayerShopButton\nwait 0.3\ntap upgradesButton\nwait 0.5\n"
                     "screenshot %s/upgrades.png\nquit\n",
                     dir.c_str(), dir.c_str());
        // Closing flushes the script to disk; the game is started only afterwards and reads it
        // whole.
        std::fclose(f);
    }
    const testing_support::BinaryRun run =
        testing_support::runCubiloom("--seed 4 --data-dir " + dir + "/data --script " + script);
    const std::string& out = run.out;
    ASSERT_EQ(run.status, 0) << out;

    auto characters = engine::PngFile::read(dir + "/characters.png");
    ASSERT_TRUE(characters) << out;
    EXPECT_GT(countNear(*characters, kBuyOrange), 8000) << "the robots' buy button";
    // The limit is above zero because the count covers the entire picture, where other things may
    // come near this green.
    EXPECT_LT(countNear(*characters, kSelectGreen), 2000) << "no select button beside it";

    auto upgrades = engine::PngFile::read(dir + "/upgrades.png");
    ASSERT_TRUE(upgrades) << out;
    const int first = countNear(*upgrades, kPaintbrushBar, 0.04f);
    EXPECT_GT(first, 400) << "the paintbrush bar";
    EXPECT_GT(countNear(*upgrades, kScorePointerBar, 0.04f), 400) << "the score pointer bar";
    // Reached only when no ASSERT failed; after a fatal failure the script and any pictures stay
    // behind for inspection.
    std::filesystem::remove_all(dir);
}

}  // namespace
