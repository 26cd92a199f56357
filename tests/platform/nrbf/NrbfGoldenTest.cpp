/*
 * Holds the NRBF writer and reader to stored files and to each other. One test encodes records and
 * compares the bytes with the files, and another decodes the files and compares the records bit
 * for bit. The rest check the library name, the encoded size and the limits beyond which the
 * writer refuses. Both directions build their expected records with the same helpers, so a change
 * to that content affects both.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"

namespace cubiloom::nrbf {
namespace {

using test::Bytes;
using test::goldenFile;

// The number reaches the record only through its class name. Left out, the content describes a
// slot with no parts.
NrbfRecord slot(int n, EditorSlotContent content = {}) {
    return SaveRecords::makeEditorSlot(SaveRecords::editorSlotClassName(n), std::move(content));
}

TEST(NrbfGolden, WriterMatchesIndependentlyEncodedFiles) {
    const NrbfWriter writer;
    struct Case {
        const char* file;
        NrbfRecord record;
        std::string library;
    };
    // The library name is part of the stream, so each row names its own. The one of 300 characters
    // needs a length prefix of more than one byte.
    const Case cases[] = {
        {"slot1_empty.nrbf", slot(1), writer.libraryName()},
        {"slot1_two_parts.nrbf", slot(1, test::twoParts()), writer.libraryName()},
        {"slot2_two_parts.nrbf", slot(2, test::twoParts()), writer.libraryName()},
        {"slot1_long_library.nrbf", slot(1), std::string(300, 'M')},
        {"canvas_two_cells.nrbf", test::goldenCanvas(), writer.libraryName()},
        {"picture_two_rows.nrbf", test::goldenPicture(), writer.libraryName()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes golden = goldenFile(c.file);
        ASSERT_FALSE(golden.empty());
        auto written = NrbfWriter(c.library).write(c.record);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, golden);
    }
}

TEST(NrbfGolden, ReaderGivesBackTheRecordsOfTheFiles) {
    struct Case {
        const char* file;
        NrbfRecord expected;
    };
    const Case cases[] = {
        {"slot1_empty.nrbf", slot(1)},
        {"slot1_two_parts.nrbf", slot(1, test::twoParts())},
        // Same record with every array written in place of its reference.
        {"slot1_two_parts_inline.nrbf", slot(1, test::twoParts())},
        {"slot1_long_library.nrbf", slot(1)},
        {"canvas_two_cells.nrbf", test::goldenCanvas()},
        {"picture_two_rows.nrbf", test::goldenPicture()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto record = NrbfReader().read(goldenFile(c.file), c.expected.className());
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(record->sameBits(c.expected));
    }
}

TEST(NrbfGolden, DefaultLibraryIsTheModuleWithNeutralVersion) {
    EXPECT_EQ(NrbfWriter().libraryName(), "Cubiloom, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(NrbfWriter::fullLibraryName("Game"), "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}

// 215 bytes plus the length-prefixed library name for no parts, 52 per part;
// slot 10's class name is one character longer.
TEST(NrbfGolden, EditorSlotSizeFollowsPartCount) {
    struct Library {
        std::string name;
        std::size_t prefixed;
    };
    // A length prefix holds 7 bits per byte, so names of up to 127 bytes need one: 1 + 1 = 2 and
    // 63 + 1 = 64. At 128 it takes two, giving 130.
    const Library libraries[] = {{"A", 2}, {NrbfWriter().libraryName(), 64}, {std::string(128, 'x'), 130}};
    for (const auto& library : libraries) {
        for (int parts = 0; parts <= 4; ++parts) {
            EditorSlotContent content;
            // Each part adds one 4-byte type and three 4-byte floats in each of four arrays: 4 + 4
            // * 12 = 52 bytes.
            content.typeOfInstantiatedChild.assign(parts, 1);
            for (auto* a :
                 {&content.savedPositions, &content.savedRotations, &content.savedScale, &content.savedTexture}) {
                a->assign(3 * parts, 0.5f);
            }
            const NrbfWriter writer(library.name);
            auto one = writer.write(slot(1, content));
            auto ten = writer.write(slot(10, content));
            ASSERT_TRUE(one && ten);
            // With library "A" and two parts: 215 + 2 + 104 = 321 bytes.
            EXPECT_EQ(one->size(), 215 + library.prefixed + 52 * parts) << library.name.size() << " " << parts;
            EXPECT_EQ(ten->size(), one->size() + 1);
        }
    }
}

TEST(NrbfGolden, WriterRefusesWhatTheReaderWouldNotTake) {
    NrbfRecord tooManyMembers("Many");
    // One member more than the 256 accepted below; the names of 1025 characters likewise go one
    // past 1024.
    for (int i = 0; i < 257; ++i) tooManyMembers.setSingle("m" + std::to_string(i), 0.0f);
    NrbfRecord longMemberName("Long");
    longMemberName.setSingle(std::string(1025, 'n'), 1.0f);

    EXPECT_FALSE(NrbfWriter().write(NrbfRecord(std::string(1025, 'c'))).has_value());
    EXPECT_FALSE(NrbfWriter(std::string(1025, 'l')).write(NrbfRecord("Short")).has_value());
    EXPECT_FALSE(NrbfWriter().write(tooManyMembers).has_value());
    EXPECT_FALSE(NrbfWriter().write(longMemberName).has_value());
    NrbfRecord big("Big");
    // That is 4194304 floats, exactly 16 MiB of values, so the records around them take the stream
    // past that size.
    big.setSingleArray("values", std::vector<float>((std::size_t{16} << 20) / 4, 0.0f));
    EXPECT_FALSE(NrbfWriter().write(big).has_value());

    // At the limits it writes, and the reader takes it back.
    NrbfRecord edge(std::string(1024, 'c'));
    for (int i = 0; i < 256; ++i) edge.setSingle("m" + std::to_string(i), static_cast<float>(i));
    // Class name, library name and member count are all at their largest at once, which shows that
    // the refusals above begin only one step further.
    auto bytes = NrbfWriter(std::string(1024, 'l')).write(edge);
    ASSERT_TRUE(bytes.has_value());
    auto back = NrbfReader().read(*bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->sameBits(edge));
}

}  // namespace
}  // namespace cubiloom::nrbf
