// The file a painting saved in the game is: the executable paints and saves a 10 x 10 canvas by
// the demo script; the file is the one kept with the codec's golden files, and an independent
// reader of the format (tools/nrbf_read.py) reads from it what the game's reader reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "paint/PaintFiles.h"
#include "platform/core/Math.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "support/IndependentReader.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

namespace nrbf = cubiloom::nrbf;

using testing_support::bitsOf;
using testing_support::independentRead;

// Save files are checked from three sides: against bytes kept as golden files, through the game's
// own NrbfReader and SaveRecords, and through an independent reader that returns JSON. The first
// test gets its file by running the whole game on a script; the last one saves through PaintFiles
// for every surface. Floats are compared by their bits, and a record that was read is written
// again to show that the same bytes come out. A failure of the independent reader comes back in a
// string, which has to be looked at before its JSON is used.
TEST(PaintFileFormat, TheGameWritesTheGoldenCanvasAndBothReadersAgreeOnIt) {
    const std::string dir = testing_support::uniqueTempDir("cubiloom-paint-save");
    // The folder starts empty, so the file read below can only come from this run.
    std::filesystem::remove_all(dir);
    const testing_support::BinaryRun run = testing_support::runCubiloom(
        "--headless --seed 3 --data-dir " + dir + " --script " + CUBILOOM_TEST_DATA_DIR + "/scripts/paint-save.txt");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;

    const std::string saved = dir + "/colors2_2.qov";
    auto bytes = engine::AtomicFile::read(saved);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, nrbf::test::goldenFile("canvas_10x10_game.nrbf")) << "the game writes the golden file";

    auto record = nrbf::NrbfReader().read(*bytes, "LevelPaint2_2Data");
    ASSERT_TRUE(record.has_value());
    auto canvas = nrbf::SaveRecords::canvas(*record);
    ASSERT_TRUE(canvas.has_value());
    ASSERT_EQ(canvas->savedCubeData.size(), 500u);
    // Cells (0, 1) and (1, 1) in palette colour 4, (2, 2) in colour 1, (3, 1) and (3, 2) in
    // colour 31, (2, 1) painted and erased; the rest blank.
    const std::vector<float>& d = canvas->savedCubeData;
    // A cell takes five floats: x, z, red, green and blue. Cell (3, 1) starts at 5 * ((1 - 1) * 10
    // + 3) = 15, so its colour is d[17] to d[19]. Alpha is not in the file and is taken as 1.
    auto colourAt = [&](int x, int z) {
        const size_t i = static_cast<size_t>(5 * ((z - 1) * 10 + x));
        return engine::Color{d[i + 2], d[i + 3], d[i + 4], 1};
    };
    EXPECT_EQ(colourAt(0, 1), (engine::Color{0.0039f, 0.9921f, 0.5019f, 1}));
    EXPECT_EQ(colourAt(1, 1), (engine::Color{0.0039f, 0.9921f, 0.5019f, 1}));
    EXPECT_EQ(colourAt(2, 2), (engine::Color{0.99f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(colourAt(3, 1), (engine::Color{0, 0, 1, 1}));
    // An erased cell is stored as white, like one that was never painted.
    EXPECT_EQ(colourAt(2, 1), engine::Color::white());
    EXPECT_EQ(colourAt(9, 10), engine::Color::white());

    std::string failure;
    const nlohmann::json other = independentRead(saved, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_TRUE(other.is_object()) << other.dump();
    EXPECT_EQ(other["class"], "LevelPaint2_2Data");
    EXPECT_EQ(other["library"], nrbf::NrbfWriter().libraryName());
    const nlohmann::json& members = other["members"];
    ASSERT_EQ(members.size(), 3u);
    ASSERT_EQ(members["savedCubeData"].size(), d.size());
    // A comparison as numbers would let -0.0 pass for 0.0; the bit patterns of the two differ.
    for (size_t i = 0; i < d.size(); ++i) EXPECT_EQ(members["savedCubeData"][i], bitsOf(d[i])) << i;
    EXPECT_EQ(members["savedWidth"], bitsOf(10));
    EXPECT_EQ(members["savedHeight"], bitsOf(10));

    // Read back and written again, the record gives the same bytes.
    EXPECT_EQ(nrbf::NrbfWriter().write(*record), *bytes);
    std::filesystem::remove_all(dir);
}

TEST(PaintFileFormat, TheIndependentReaderReadsEveryGoldenFileAndRefusesACutOne) {
    for (const char* name :
         {"canvas_two_cells.nrbf", "picture_two_rows.nrbf", "slot1_two_parts_inline.nrbf", "canvas_10x10_game.nrbf"}) {
        SCOPED_TRACE(name);
        std::string failure;
        const nlohmann::json read = independentRead(std::string(CUBILOOM_TEST_DATA_DIR) + "/nrbf/" + name, failure);
        EXPECT_TRUE(failure.empty()) << failure;
        EXPECT_TRUE(read.is_object() && read.contains("members"));
    }
    const std::string dir = testing_support::uniqueTempDir("cubiloom-paint-cut");
    std::filesystem::create_directories(dir);
    const nrbf::test::Bytes whole = nrbf::test::goldenFile("canvas_10x10_game.nrbf");
    // The loss of the last 40 bytes leaves the start of the record intact, so the reader has to
    // notice the missing end.
    ASSERT_TRUE(engine::AtomicFile::write(dir + "/cut.qov", std::vector<uint8_t>(whole.begin(), whole.end() - 40)));
    std::string failure;
    // Only the failure text matters here; the returned JSON is not used.
    independentRead(dir + "/cut.qov", failure);
    EXPECT_NE(failure.find("cut short"), std::string::npos) << failure;
    std::filesystem::remove_all(dir);
}

TEST(PaintFileFormat, EverySurfacesFileIsReadByTheIndependentReaderAndRewrittenBitForBit) {
    const std::string dir = testing_support::uniqueTempDir("cubiloom-paint-surfaces");
    std::filesystem::create_directories(dir);
    const std::string before = engine::DataFolder::path();
    // The folder is a static setting, so the old path is kept and set again after the loop for
    // whatever runs later in this process.
    engine::DataFolder::setPath(dir);
    for (const PaintFile& file : PaintFiles::All()) {
        SCOPED_TRACE(std::string(file.key));
        // Values whose bits a careless reader or writer would change: a fraction, a negative zero,
        // the smallest subnormal.
        std::vector<float> values;
        if (file.isPicture()) {
            nrbf::PictureContent picture{nrbf::SingleMatrix(file.pictureRows, 3)};
            // The values are sevenths, from 0 to 6/7, and all but 0 have no exact binary form: row
            // 1, column 0 gets 3/7. The two special values go in after the loop, which would
            // otherwise overwrite them, at the last and the first element.
            for (int r = 0; r < file.pictureRows; ++r)
                for (int c = 0; c < 3; ++c) picture.cubesColor.set(r, c, static_cast<float>((r * 3 + c) % 7) / 7.0f);
            picture.cubesColor.set(file.pictureRows - 1, 2, -0.0f);
            picture.cubesColor.set(0, 0, 1.4e-45f);
            ASSERT_TRUE(PaintFiles::SavePicture(file, picture));
            for (int r = 0; r < file.pictureRows; ++r)
                for (int c = 0; c < 3; ++c) values.push_back(picture.cubesColor.at(r, c));
        } else {
            nrbf::CanvasContent canvas;
            // Two cells in a row of width 2: (0, 1) with the special values as its colour and (1,
            // 1) in white.
            canvas.savedCubeData = {0, 1, 0.1f, -0.0f, 1.4e-45f, 1, 1, 1, 1, 1};
            canvas.savedWidth = 2;
            canvas.savedHeight = 1;
            ASSERT_TRUE(PaintFiles::SaveCanvas(file, canvas));
            values = canvas.savedCubeData;
        }
        const std::string path = PaintFiles::Path(file);
        std::string failure;
        const nlohmann::json other = independentRead(path, failure);
        ASSERT_TRUE(failure.empty()) << failure;
        EXPECT_EQ(other["class"], std::string(file.recordClass));
        const nlohmann::json& members = other["members"];
        std::vector<std::string> read;
        if (file.isPicture()) {
            ASSERT_EQ(members["cubesColor"].size(), static_cast<size_t>(file.pictureRows));
            for (const auto& row : members["cubesColor"])
                for (const auto& v : row) read.push_back(v);
        } else {
            for (const auto& v : members["savedCubeData"]) read.push_back(v);
            EXPECT_EQ(members["savedWidth"], bitsOf(2));
        }
        ASSERT_EQ(read.size(), values.size());
        for (size_t i = 0; i < values.size(); ++i) ASSERT_EQ(read[i], bitsOf(values[i])) << i;

        const auto bytes = engine::AtomicFile::read(path);
        ASSERT_TRUE(bytes.has_value());
        // The record is built from the bytes of the file and not from the values above, so
        // anything lost in reading would show in the rewritten bytes.
        auto record = nrbf::NrbfReader().read(*bytes, std::string(file.recordClass));
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(nrbf::NrbfWriter().write(*record), *bytes);
    }
    engine::DataFolder::setPath(before);
    std::filesystem::remove_all(dir);
}

}  // namespace
