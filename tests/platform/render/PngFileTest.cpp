/*
 * Writes small images to the temporary folder and reads them back to compare size, row order and
 * alpha, then hands the reader and the writer input they must refuse. A refused read gives an
 * empty result, and a refused write gives false with a reason in the string passed to it. Both
 * tests remove their file at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/PngFile.h"

using namespace engine;

namespace {

std::string tempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(Png, KeepsRowsBottomUpAndAlphaWhenAsked) {
    PixelImage img;
    img.width = 3;
    img.height = 2;
    // The pixels all differ, so swapped rows or channels would show: pixel 3, the first of the
    // second row, is 120, 252, 3, 103.
    for (int i = 0; i < 6; ++i)
        img.rgba.insert(img.rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), uint8_t(i), uint8_t(100 + i)});
    const std::string path = tempPath("cubiloom-png-test.png");
    std::string why;
    ASSERT_TRUE(PngFile::write(path, img, true, &why)) << why;
    auto back = PngFile::read(path, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, img.rgba);

    ASSERT_TRUE(PngFile::write(path, img, false, &why)) << why;
    back = PngFile::read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba[0], img.rgba[0]);
    EXPECT_EQ(back->rgba[3], 255) << "no alpha in an RGB file";
    std::filesystem::remove(path);
}

TEST(Png, RefusesBadInput) {
    const std::string path = tempPath("cubiloom-png-bad.png");
    std::ofstream(path) << "\x89PNG\r\n\x1a\n not really";
    EXPECT_FALSE(PngFile::read(path));
    EXPECT_FALSE(PngFile::read(tempPath("cubiloom-no-such-file.png")));
    PixelImage tooShort;
    tooShort.width = 4;
    tooShort.height = 4;
    // A 4 x 4 image needs 4 * 4 * 4 = 64 bytes, so the size and the data disagree.
    tooShort.rgba.resize(10);
    std::string why;
    EXPECT_FALSE(PngFile::write(path, tooShort, false, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(PngFile::write("/no/such/folder/x.png", PixelImage{1, 1, {0, 0, 0, 0}, 0}, false));
    std::filesystem::remove(path);
}

}  // namespace
