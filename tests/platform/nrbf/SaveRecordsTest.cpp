/*
 * Checks how game content is turned into records and back, above all which record shapes are
 * refused. Each kind of content has a make function that builds a record and a reading function
 * that returns an empty optional when members, types, lengths or ranges do not fit. Most cases
 * work on records in memory, so the shape rules are tested apart from the stream format; the
 * canvas test also passes one record through the writer and reader. A valid case accompanies the
 * faulty ones, to show that a refusal comes from the fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"

namespace cubiloom::nrbf {
namespace {

TEST(SaveRecords, SlotClassNames) {
    EXPECT_EQ(SaveRecords::editorSlotClassName(1), "EditorSlot1Data");
    EXPECT_EQ(SaveRecords::editorSlotClassName(10), "EditorSlot10Data");
    // Slot numbers run from 1 to 10. Either side of that range gives an empty name, not an error,
    // so callers with an unchecked number have to look for it.
    EXPECT_EQ(SaveRecords::editorSlotClassName(0), "");
    EXPECT_EQ(SaveRecords::editorSlotClassName(11), "");
}

TEST(SaveRecords, EditorSlotMembersInDeclarationOrder) {
    const auto record = SaveRecords::makeEditorSlot("EditorSlot3Data", test::twoParts());
    const char* names[] = {"typeOfInstantiatedChild", "savedPositions", "savedRotations", "savedScale", "savedTexture"};
    ASSERT_EQ(record.members().size(), 5u);
    // The order of the members is part of the format, so reordering them in makeEditorSlot must
    // fail here.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(record.members()[i].name, names[i]);
    // The codes have to be stored as integers; EditorSlotShapeFaults shows that the same numbers
    // as floats are refused.
    EXPECT_EQ(record.members()[0].kind(), MemberKind::Int32Array);
    auto content = SaveRecords::editorSlot(record);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->typeOfInstantiatedChild, (std::vector<std::int32_t>{4, -2}));
    EXPECT_EQ(content->savedTexture.size(), 6u);
}

TEST(SaveRecords, EditorSlotShapeFaults) {
    struct Case {
        const char* what;
        NrbfRecord record;
    };
    // Builds a new record on each call, so a change made for one case cannot reach another.
    auto base = [] { return SaveRecords::makeEditorSlot("EditorSlot1Data", test::twoParts()); };
    NrbfRecord missing("EditorSlot1Data");
    // Copies the first four of the five members, which leaves out savedTexture.
    for (std::size_t i = 0; i < 4; ++i) missing.set(base().members()[i].name, base().members()[i].value);
    auto shortTexture = test::twoParts();
    // Leaves 5 texture values, while two type codes call for 2 * 3 = 6.
    shortTexture.savedTexture.pop_back();
    auto longPositions = test::twoParts();
    // Makes 7 positions for two parts, so the check has to demand the exact length and not just
    // enough values.
    longPositions.savedPositions.push_back(0.0f);
    const Case cases[] = {
        {"missing member", missing},
        {"extra member", base().setSingle("alpha", 1.0f)},
        {"codes as floats", base().setSingleArray("typeOfInstantiatedChild", {4.0f, -2.0f})},
        {"scale as one float", base().setSingle("savedScale", 1.0f)},
        {"texture two entries short", SaveRecords::makeEditorSlot("EditorSlot1Data", shortTexture)},
        {"one position too many", SaveRecords::makeEditorSlot("EditorSlot1Data", longPositions)},
    };
    // The unchanged record must be readable, otherwise the refusals below would prove nothing.
    ASSERT_TRUE(SaveRecords::editorSlot(base()).has_value());
    for (const auto& c : cases) EXPECT_FALSE(SaveRecords::editorSlot(c.record).has_value()) << c.what;
}

TEST(SaveRecords, CanvasShape) {
    auto canvas = [](std::vector<float> cells, float width, float height) {
        return SaveRecords::makeCanvas("LevelPaint2_2Data", CanvasContent{std::move(cells), width, height});
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        NrbfRecord record;
        bool ok;
    };
    // Width and height must be whole numbers from 0 to 100, and the cell data a multiple of five
    // values. The number of cells is not tied to the area: a 100 x 100 canvas without cells is
    // accepted.
    const Case cases[] = {
        {"empty 0 x 0 memory space", canvas({}, 0.0f, 0.0f), true},
        {"one cell", canvas({0, 1, 1, 1, 1}, 1.0f, 1.0f), true},
        {"largest side", canvas({}, 100.0f, 100.0f), true},
        {"a value short of a cell", canvas({0, 1, 1, 1}, 1.0f, 1.0f), false},
        {"width beyond the big canvas", canvas({}, 101.0f, 10.0f), false},
        {"fractional height", canvas({}, 10.0f, 9.5f), false},
        {"negative width", canvas({}, -1.0f, 1.0f), false},
        {"NaN height", canvas({}, 1.0f, nan), false},
        {"infinite width", canvas({}, inf, 1.0f), false},
        {"width as an array", canvas({}, 1.0f, 1.0f).setSingleArray("savedWidth", {1.0f}), false},
        {"extra member", canvas({}, 1.0f, 1.0f).setSingle("savedDepth", 1.0f), false},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveRecords::canvas(c.record).has_value(), c.ok) << c.what;

    // A 10 x 10 canvas as its builder lays it out keeps x, z and colour per cell.
    std::vector<float> cells;
    // x counts from 0 but z from 1, so the cells run from (0, 1) to (9, 10) and give 100 * 5 = 500
    // values.
    for (int z = 1; z <= 10; ++z) {
        for (int x = 0; x < 10; ++x) cells.insert(cells.end(), {float(x), float(z), 1.0f, 1.0f, 1.0f});
    }
    auto bytes = NrbfWriter().write(canvas(cells, 10.0f, 10.0f));
    ASSERT_TRUE(bytes.has_value());
    // The name must match the one in the canvas lambda above, or read returns no record.
    auto record = NrbfReader().read(*bytes, "LevelPaint2_2Data");
    ASSERT_TRUE(record.has_value());
    auto back = SaveRecords::canvas(*record);
    ASSERT_TRUE(back.has_value());
    // Plain equality is enough here, because the values include no NaN and no negative zero.
    EXPECT_EQ(back->savedCubeData, cells);
}

TEST(SaveRecords, PictureShape) {
    auto picture = [](std::int32_t rows, std::int32_t columns) {
        return SaveRecords::makePicture("LevelPaintCBN_1DataScript", PictureContent{SingleMatrix(rows, columns)});
    };
    EXPECT_TRUE(SaveRecords::picture(picture(280, 3)).has_value());
    // The optional second argument demands an exact number of rows. Without it, as in the line
    // before, the row count is not compared with an expected one.
    EXPECT_TRUE(SaveRecords::picture(picture(280, 3), 280).has_value());
    EXPECT_FALSE(SaveRecords::picture(picture(279, 3), 280).has_value());
    EXPECT_FALSE(SaveRecords::picture(picture(280, 4)).has_value());
    // 840 x 1 holds as many values as 280 x 3, so checking the total alone would let it through.
    EXPECT_FALSE(SaveRecords::picture(picture(840, 1)).has_value());
    EXPECT_FALSE(SaveRecords::picture(picture(280, 3).setSingle("extra", 0.0f)).has_value());
    NrbfRecord flat("LevelPaintCBN_1DataScript");
    // Again 840 values, now as a flat array: the member has to be a matrix, whatever its length.
    flat.setSingleArray("cubesColor", std::vector<float>(840, 1.0f));
    EXPECT_FALSE(SaveRecords::picture(flat).has_value());
}

}  // namespace
}  // namespace cubiloom::nrbf
