// The paint save files: each surface's file and record class, strict reading of what is in the
// folder, and saving that never leaves a damaged file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

#include "paint/PaintFiles.h"
#include "platform/core/Log.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/storage/AtomicFile.h"
#include "support/TestWorld.h"

namespace {

namespace nrbf = cubiloom::nrbf;

// The tests put files in the data folder of a TestWorld and check what PaintFiles makes of them.
// SaveCanvas and SavePicture refuse content that is wrong, so damaged records reach the folder
// another way: writeRecord encodes them with NrbfWriter directly, and raw bytes go in through
// AtomicFile. A load gives the content or nothing, and the captured log tells two kinds of nothing
// apart: a missing or mangled file is logged, a sound record of another surface is not.
const PaintFile& file(std::string_view key) { return *PaintFiles::Find(key); }

// A 3 x 2 canvas as a builder lays it out, with two painted cells.
nrbf::CanvasContent smallCanvas() {
    // Each cell is five floats, x, z, red, green and blue, and rows count from z = 1. Index 2 is
    // therefore red of cell 0, and index 9 = 5 * 1 + 4 is blue of cell 1. The second value lies so
    // close below 1 that a rounded comparison would take it for white.
    nrbf::CanvasContent c;
    for (int z = 1; z <= 2; ++z)
        for (int x = 0; x < 3; ++x)
            c.savedCubeData.insert(c.savedCubeData.end(), {static_cast<float>(x), static_cast<float>(z), 1, 1, 1});
    c.savedCubeData[2] = 0.0039f;  // cell 0 red channel
    c.savedCubeData[9] = 0.9999999f;
    c.savedWidth = 3;
    c.savedHeight = 2;
    return c;
}

// memcmp tells 0.0 from -0.0 and finds a NaN equal to its own copy, which == would not. The size
// check comes first, since std::equal with three iterators reads as much of b as a holds.
bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; });
}

// The return type has to be void, since a failed ASSERT returns without a value from the function
// it stands in.
void writeRecord(const PaintFile& f, const nrbf::NrbfRecord& record) {
    auto bytes = nrbf::NrbfWriter().write(record);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(engine::AtomicFile::write(PaintFiles::Path(f), *bytes));
}

class PaintFilesTest : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
};

TEST_F(PaintFilesTest, TwentyOneFilesEachWithItsOwnNameAndRecordClass) {
    ASSERT_EQ(PaintFiles::All().size(), 21u);
    EXPECT_EQ(file("2_2").fileName, "/colors2_2.qov");
    EXPECT_EQ(file("2_2").recordClass, "LevelPaint2_2Data");
    EXPECT_EQ(file("X_X_07").fileName, "/colorsX_X_07.qov");
    EXPECT_EQ(file("X_X_07").recordClass, "LevelPaintX_X_07Data");
    EXPECT_EQ(file("CBN_5").recordClass, "LevelPaintCBN_5DataScript");
    EXPECT_EQ(file("CBN_5").pictureRows, 5183);
    EXPECT_FALSE(file("40_40").isPicture());
    // An unknown key gives null, so file() above may be called only with keys in the table.
    EXPECT_EQ(PaintFiles::Find("50_50"), nullptr);
}

TEST_F(PaintFilesTest, ACanvasComesBackBitForBitAndASecondSaveReplacesTheFirst) {
    nrbf::CanvasContent first = smallCanvas();
    ASSERT_TRUE(PaintFiles::SaveCanvas(file("2_2"), first));
    nrbf::CanvasContent second = smallCanvas();
    // Index 3 is green of cell 0, which is 1 in the first save, so the loaded data shows which
    // save is in the file.
    second.savedCubeData[3] = 0.5019f;
    ASSERT_TRUE(PaintFiles::SaveCanvas(file("2_2"), second));
    auto back = PaintFiles::LoadCanvas(file("2_2"));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(sameBits(back->savedCubeData, second.savedCubeData));
    EXPECT_EQ(back->savedWidth, 3);
    EXPECT_EQ(back->savedHeight, 2);
    // An empty memory space stores an empty canvas of size 0 x 0.
    ASSERT_TRUE(PaintFiles::SaveCanvas(file("X_X_01"), {}));
    auto empty = PaintFiles::LoadCanvas(file("X_X_01"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->savedCubeData.empty());
}

TEST_F(PaintFilesTest, APictureRecordOfAnyRowCountLoadsButAMangledOneLoadsNothing) {
    nrbf::PictureContent picture{nrbf::SingleMatrix(280, 3)};
    picture.cubesColor.set(279, 2, 0.25f);
    ASSERT_TRUE(PaintFiles::SavePicture(file("CBN_1"), picture));
    auto back = PaintFiles::LoadPicture(file("CBN_1"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->cubesColor.rows(), 280);
    EXPECT_EQ(back->cubesColor.at(279, 2), 0.25f);
    // Saving is stricter than loading: the row count has to fit the picture, and here 280 rows
    // meet 868 cells.
    EXPECT_FALSE(PaintFiles::SavePicture(file("CBN_2"), picture)) << "picture 2 has 868 cells";
    // Picture 2 has 868 cells: a record of fewer or more rows is still read; the load uses the
    // rows it has cells for.
    for (int rows : {0, 280, 900}) {
        SCOPED_TRACE(rows);
        writeRecord(file("CBN_2"),
                    nrbf::SaveRecords::makePicture("LevelPaintCBN_2DataScript", {nrbf::SingleMatrix(rows, 3)}));
        auto read = PaintFiles::LoadPicture(file("CBN_2"));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->cubesColor.rows(), rows);
    }
    nrbf::PictureContent notANumber{nrbf::SingleMatrix(868, 3)};
    // The NaN sits in the last row, so a check that stops early would miss it. The two matrices
    // listed before it have the right row count but two or four columns in place of three.
    notANumber.cubesColor.set(867, 1, std::numeric_limits<float>::quiet_NaN());
    const nrbf::PictureContent mangled[] = {{nrbf::SingleMatrix(868, 2)}, {nrbf::SingleMatrix(868, 4)}, notANumber};
    for (const nrbf::PictureContent& content : mangled) {
        writeRecord(file("CBN_2"), nrbf::SaveRecords::makePicture("LevelPaintCBN_2DataScript", content));
        // The capture is cleared before each load, or the line of an earlier round would satisfy
        // the check.
        engine::Log::clearCapture();
        EXPECT_FALSE(PaintFiles::LoadPicture(file("CBN_2")).has_value());
        EXPECT_TRUE(engine::Log::contains("no load possible"));
    }
}

TEST_F(PaintFilesTest, NoFileAndEveryMangledRecordLoadNothingAndSaySo) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        // Spoils one thing in a canvas that would otherwise load, so the refusal can be put down
        // to that one thing.
        std::function<void(nrbf::CanvasContent&)> mangle;
    };
    // The small canvas has 30 floats, and one less is no multiple of 5. In the last case 100 * 100
    // + 1 cells give 50005 floats, which does divide by 5, so that case is about the number of
    // cells.
    const Case cases[] = {
        {"cell data that is not whole cells", [](nrbf::CanvasContent& c) { c.savedCubeData.pop_back(); }},
        {"a huge width", [](nrbf::CanvasContent& c) { c.savedWidth = 1e9f; }},
        {"a negative height", [](nrbf::CanvasContent& c) { c.savedHeight = -2; }},
        {"a width that is not a number", [nan](nrbf::CanvasContent& c) { c.savedWidth = nan; }},
        {"an infinite height", [inf](nrbf::CanvasContent& c) { c.savedHeight = inf; }},
        {"a size that is not whole", [](nrbf::CanvasContent& c) { c.savedWidth = 2.5f; }},
        {"a cell position that is not a number", [nan](nrbf::CanvasContent& c) { c.savedCubeData[1] = nan; }},
        {"more cells than the largest canvas has",
         [](nrbf::CanvasContent& c) { c.savedCubeData.assign(5 * (100 * 100 + 1), 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nrbf::CanvasContent content = smallCanvas();
        c.mangle(content);
        writeRecord(file("20_20"), nrbf::SaveRecords::makeCanvas("LevelPaint20_20Data", content));
        engine::Log::clearCapture();
        EXPECT_FALSE(PaintFiles::LoadCanvas(file("20_20")).has_value());
        EXPECT_TRUE(engine::Log::contains("no load possible"));
    }

    // Streams cut short (the lengths they give exceed the bytes left), and an empty file.
    auto whole = nrbf::NrbfWriter().write(nrbf::SaveRecords::makeCanvas("LevelPaint20_20Data", smallCanvas()));
    ASSERT_TRUE(whole.has_value());
    // Nothing, 20 bytes, half of the stream and all but its last byte; the last shows that even
    // one missing byte counts.
    for (size_t keep : {size_t{0}, size_t{20}, whole->size() / 2, whole->size() - 1}) {
        SCOPED_TRACE(keep);
        std::vector<uint8_t> cut(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(keep));
        ASSERT_TRUE(engine::AtomicFile::write(PaintFiles::Path(file("20_20")), cut));
        engine::Log::clearCapture();
        EXPECT_FALSE(PaintFiles::LoadCanvas(file("20_20")).has_value());
        EXPECT_TRUE(engine::Log::contains("no load possible"));
    }

    engine::Log::clearCapture();
    EXPECT_FALSE(PaintFiles::LoadCanvas(file("30_30")).has_value()) << "no file";
    EXPECT_TRUE(engine::Log::contains("no load possible"));
}

TEST_F(PaintFilesTest, AnotherSurfacesFileUnderThisNameLoadsNothingWithoutALogLine) {
    writeRecord(file("X_X_01"), nrbf::SaveRecords::makeCanvas("LevelPaintX_X_02Data", smallCanvas()));
    engine::Log::clearCapture();
    EXPECT_FALSE(PaintFiles::LoadCanvas(file("X_X_01")).has_value());
    EXPECT_FALSE(engine::Log::contains("no load possible"));
}

TEST_F(PaintFilesTest, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    ASSERT_TRUE(PaintFiles::SaveCanvas(file("2_2"), smallCanvas()));
    auto before = engine::AtomicFile::read(PaintFiles::Path(file("2_2")));
    nrbf::CanvasContent bad = smallCanvas();
    // Index 4 is blue of cell 0; one infinite value is enough for the whole save to be refused.
    bad.savedCubeData[4] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(PaintFiles::SaveCanvas(file("2_2"), bad));
    EXPECT_FALSE(PaintFiles::SaveCanvas(file("CBN_1"), smallCanvas())) << "a picture's file takes no canvas";
    EXPECT_EQ(engine::AtomicFile::read(PaintFiles::Path(file("2_2"))), before);
    EXPECT_FALSE(PaintFiles::Exists(file("CBN_1")));
}

}  // namespace
