/*
 * Writes records, reads them back and checks that not one bit has changed. The inputs are float
 * patterns that ordinary comparison cannot judge, since a NaN is unequal to itself and the two
 * zeros are equal, so results are compared through sameBits or as integers. Each test builds a
 * record, passes it through roundTrip and then checks either the decoded content or the order of
 * the members. The picture and canvas tests do this at the largest sizes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"

namespace cubiloom::nrbf {
namespace {

// Arbitrary 32-bit patterns (NaNs with payloads, infinities, denormals, both
// zeros among them) plus a fixed set of the awkward ones up front.
std::vector<float> anyBits(std::size_t count, std::uint32_t seed) {
    // The standard fixes the output of mt19937 for a given seed, so a failure repeats with the
    // same values on each platform.
    std::mt19937 random(seed);
    std::vector<float> values(count);
    const std::uint32_t awkward[] = {0x80000000u, 0x7FC00000u, 0xFFC00001u, 0x7F800001u, 0x7F800000u,
                                     0xFF800000u, 0x00000001u, 0x807FFFFFu, 0x00000000u};
    // The first nine entries take the fixed patterns and the rest are random, so a count of 17
    // gives 9 fixed and 8 random values.
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = std::bit_cast<float>(i < std::size(awkward) ? awkward[i] : static_cast<std::uint32_t>(random()));
    }
    return values;
}

NrbfRecord roundTrip(const NrbfRecord& record, const std::string& library) {
    auto bytes = NrbfWriter(library).write(record);
    EXPECT_TRUE(bytes.has_value());
    // ASSERT macros need a function that returns void, so failure is recorded with EXPECT and an
    // empty record is returned. The caller then fails its own comparison instead of reading an
    // empty optional.
    if (!bytes) return {};
    auto back = NrbfReader().read(*bytes, record.className());
    EXPECT_TRUE(back.has_value());
    return back ? *back : NrbfRecord{};
}

TEST(NrbfRoundTrip, LargestPictureIsBitExact) {
    // One row of three colour values for each of 5183 cubes, 15549 floats in all.
    const auto values = anyBits(5183 * 3, 5183);
    SingleMatrix colours;
    ASSERT_TRUE(colours.assign(5183, 3, values));
    const auto record = SaveRecords::makePicture("LevelPaintCBN_5DataScript", PictureContent{colours});

    // The library name differs from the writer's default and is not passed to the reader, so
    // reading must not depend on it.
    const auto back = roundTrip(record, "Other.Module, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_TRUE(back.sameBits(record));
    auto picture = SaveRecords::picture(back, 5183);
    ASSERT_TRUE(picture.has_value());
    // This is negative zero, the first fixed pattern. Compared as a float it would also equal
    // plain zero, and a lost sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(picture->cubesColor.at(0, 0)), 0x80000000u);
    // Row 5182, column 2 is entry 5182 * 3 + 2 = 15548, the last one, which confirms that values
    // are stored row by row.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(picture->cubesColor.at(5182, 2)),
              std::bit_cast<std::uint32_t>(values.back()));
}

TEST(NrbfRoundTrip, LargestCanvasIsBitExact) {
    // 100 x 100 cells laid out as a builder makes them, colours of any bits.
    auto colours = anyBits(3 * 100 * 100, 100);
    std::vector<float> cells;
    for (int z = 1; z <= 100; ++z) {
        for (int x = 0; x < 100; ++x) {
            // A cell takes five floats but only three colours, so this turns the fill level into a
            // colour index: after two cells, 10 / 5 * 3 = 6.
            const std::size_t i = cells.size() / 5 * 3;
            cells.insert(cells.end(),
                         {static_cast<float>(x), static_cast<float>(z), colours[i], colours[i + 1], colours[i + 2]});
        }
    }
    const auto record = SaveRecords::makeCanvas("LevelPaintX_X_07Data", CanvasContent{cells, 100.0f, 100.0f});

    const auto back = roundTrip(record, NrbfWriter().libraryName());
    EXPECT_TRUE(back.sameBits(record));
    auto canvas = SaveRecords::canvas(back);
    ASSERT_TRUE(canvas.has_value());
    EXPECT_EQ(canvas->savedCubeData.size(), 50000u);
    EXPECT_EQ(canvas->savedWidth, 100.0f);
    EXPECT_EQ(canvas->savedHeight, 100.0f);
}

TEST(NrbfRoundTrip, EveryMemberKindKeepsOrderAndBits) {
    NrbfRecord record("Mixed");
    record.setSingle("first", std::bit_cast<float>(0xFFC12345u))
        .setInt32Array("ints", {0, -1, 2147483647, -2147483647 - 1})
        .setSingleMatrix("empty", SingleMatrix(0, 3))
        .setSingleArray("floats", anyBits(17, 7))
        .setSingle("last", -0.0f)
        .setSingleMatrix("wide", SingleMatrix(1, 9));
    const auto back = roundTrip(record, "L");
    EXPECT_TRUE(back.sameBits(record));
    ASSERT_EQ(back.members().size(), 6u);
    EXPECT_EQ(back.members()[3].name, "floats");
    // Negative zero equals 0.0f, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(*back.single("last")));
}

}  // namespace
}  // namespace cubiloom::nrbf
