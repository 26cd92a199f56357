/*
 * Checks which byte streams the reader turns into a record and which it refuses with an empty
 * optional. Golden files supply known good input, which the tests cut short, lengthen or alter bit
 * by bit, while StreamBuilder assembles small streams that differ from a valid one in a chosen
 * detail. Checks that depend on the slot go through loadSlot, which adds the class name and shape
 * checks; the others call read without a class name and so judge the stream format alone. The
 * small stream helpers share fixed ids: 1 for the root object, 2 for its library and 3 for the
 * array it refers to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"

namespace cubiloom::nrbf {
namespace {

using test::Bytes;
using test::goldenFile;
using test::StreamBuilder;

// EveryTruncationIsNoRecord walks this whole list, so a file added here is also tested at each
// shorter length.
const char* const kGoldenFiles[] = {"slot1_empty.nrbf",     "slot1_two_parts.nrbf",    "slot1_two_parts_inline.nrbf",
                                    "slot2_two_parts.nrbf", "slot1_long_library.nrbf", "canvas_two_cells.nrbf",
                                    "picture_two_rows.nrbf"};

// The whole load path of an editor slot: stream, class, then shape.
std::optional<EditorSlotContent> loadSlot(const Bytes& bytes, int slot) {
    // A stream of another class already ends here with an empty optional, so editorSlot is handed
    // a record only when the class name matched.
    auto record = NrbfReader().read(bytes, SaveRecords::editorSlotClassName(slot));
    return record ? SaveRecords::editorSlot(*record) : std::nullopt;
}

// Writes each of the ten slots and reads it back as each of the ten, so of 100 pairs just the 10
// with equal numbers may load. Slots 1 and 10 are the close pair: both class names begin with
// "EditorSlot1", so the comparison has to cover the full name.
TEST(NrbfReader, EachSlotReadsOnlyItsOwnClass) {
    EXPECT_TRUE(loadSlot(goldenFile("slot1_two_parts.nrbf"), 1).has_value());
    EXPECT_FALSE(loadSlot(goldenFile("slot2_two_parts.nrbf"), 1).has_value());

    const NrbfWriter writer;
    for (int written = 1; written <= 10; ++written) {
        // The empty content has no parts and is still a valid shape, so a refusal in the loop
        // below can only come from the class name.
        auto bytes = writer.write(SaveRecords::makeEditorSlot(SaveRecords::editorSlotClassName(written), {}));
        ASSERT_TRUE(bytes.has_value());
        for (int read = 1; read <= 10; ++read) {
            EXPECT_EQ(loadSlot(*bytes, read).has_value(), read == written) << written << " as " << read;
        }
    }
}

// The cuts run from 0 bytes up to one byte short of the file, so the last one removes just the end
// record. Even with the whole object present, a stream without its end mark must not give a
// record.
TEST(NrbfReader, EveryTruncationIsNoRecord) {
    for (const char* file : kGoldenFiles) {
        const Bytes golden = goldenFile(file);
        // goldenFile returns no bytes for a file it cannot open. Without this check the inner loop
        // would run zero times and the test would pass without testing anything.
        ASSERT_FALSE(golden.empty()) << file;
        for (std::size_t size = 0; size < golden.size(); ++size) {
            const Bytes cut(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_FALSE(NrbfReader().read(cut).has_value()) << file << " cut to " << size;
        }
    }
}

TEST(NrbfReader, OversizedStreamsAreNoRecord) {
    Bytes golden = goldenFile("slot1_two_parts.nrbf");

    // One byte after the end record is enough to refuse the stream, and so is a complete second
    // copy of it below.
    Bytes trailing = golden;
    trailing.push_back(0);
    EXPECT_FALSE(NrbfReader().read(trailing).has_value());

    Bytes twice = golden;
    twice.insert(twice.end(), golden.begin(), golden.end());
    EXPECT_FALSE(NrbfReader().read(twice).has_value());

    // The limit is inclusive: a stream of exactly maxStreamBytes is read, while a limit one byte
    // lower refuses the same stream.
    format::Limits small;
    small.maxStreamBytes = golden.size() - 1;
    EXPECT_FALSE(NrbfReader(small).read(golden).has_value());
    small.maxStreamBytes = golden.size();
    EXPECT_TRUE(NrbfReader(small).read(golden).has_value());

    Bytes huge = golden;
    // This makes 16777217 bytes, one more than 16 MiB, and is read with the default limits.
    huge.resize((std::size_t{16} << 20) + 1, 0);
    EXPECT_FALSE(NrbfReader().read(huge).has_value());
}

// Flip every bit of the two-part slot file. Only the bytes that carry free
// values (header id, library name, array entries) may still give a record;
// every structural byte must make the load fail.
TEST(NrbfReader, BitFlipsInStructureAreNoRecord) {
    const Bytes golden = goldenFile("slot1_two_parts.nrbf");
    // The offsets below are worked out by hand for this exact file, so a regenerated file of
    // another size has to stop the test here.
    ASSERT_EQ(golden.size(), 383u);

    // Offsets whose change must leave the stream loadable. The header id follows the type byte and
    // the four-byte root id, hence 5 to 8. The library record starts at 17 with a type byte, a
    // four-byte id and a length byte, so its 63 characters fill 23 to 85.
    std::set<std::size_t> free;
    for (std::size_t i = 5; i < 9; ++i) free.insert(i);    // header id
    for (std::size_t i = 23; i < 86; ++i) free.insert(i);  // library name
    std::size_t at = 17 + 69 + 117 + 25;                   // first array record
    // Two type codes, then four arrays of two parts times three values. Each array record opens
    // with 10 structural bytes: type, id, length and primitive type.
    for (std::size_t count : {2u, 6u, 6u, 6u, 6u}) {
        at += 10;
        for (std::size_t i = 0; i < count * 4; ++i) free.insert(at++);
    }
    // Proves the walk hit the real layout: 228 + 5 * 10 + 26 * 4 = 382, which leaves just the end
    // record of the 383 bytes.
    ASSERT_EQ(at, golden.size() - 1);

    for (std::size_t i = 0; i < golden.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes flipped = golden;
            flipped[i] ^= static_cast<std::uint8_t>(1u << bit);
            // The comparison works both ways: a flip in a free byte must still load, and a flip
            // elsewhere must not. loadSlot is needed because read without a class name accepts
            // other names, so a flipped letter in the class name could pass.
            EXPECT_EQ(loadSlot(flipped, 1).has_value(), free.count(i) == 1) << "byte " << i << " bit " << bit;
        }
    }
}

// A valid one-member stream, then the same stream with one fault each.
Bytes singleArrayStream(const std::function<void(StreamBuilder&)>& members = {}) {
    StreamBuilder b;
    // Root object 1 of class "Rec" with one member "a", declared as an array of Single and tied to
    // library 2. What comes next is the member's value.
    b.header().library().u8(5).i32(1).str("Rec").i32(1).str("a").u8(7).u8(11).i32(2);
    // The callback replaces everything between the class record and the end record, so it has to
    // write the member value and the array records itself. An empty function selects the valid
    // default, a reference to array 3 followed by that array.
    if (members) {
        members(b);
    } else {
        b.ref(3).singles(3, 2);
    }
    b.end();
    return b.bytes();
}

// Stops right after the class record, so the caller decides whether a reference or the matrix
// itself comes next. The class name of the member is a parameter so that a test can declare
// another element type.
StreamBuilder& matrixClass(StreamBuilder& b, const char* systemClass = "System.Single[,]") {
    return b.header().library().u8(5).i32(1).str("Pic").i32(1).str("m").u8(3).str(systemClass).i32(2);
}

// The array id is fixed at 3, which is why callers write ref(3) before it when the matrix is
// deferred. The defaults describe a valid matrix of Single, and the last three parameters let a
// test spoil one header byte at a time.
StreamBuilder& matrix(StreamBuilder& b, std::int32_t rows, std::int32_t columns, std::uint8_t shape = 2,
                      std::uint8_t elementType = 0, std::uint8_t primitive = 11) {
    b.u8(7).i32(3).u8(shape).i32(2).i32(rows).i32(columns).u8(elementType).u8(primitive);
    // The values are written as Single even when the header names another primitive type.
    for (std::int32_t i = 0; i < rows * columns; ++i) b.f32(1.0f);
    return b;
}

// Marks the edge of what must stay readable, so that stricter checks for the refusal cases do not
// also shut out valid streams.
TEST(NrbfReader, HandMadeStreamsItAccepts) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Deferred form: the member holds a reference and the matrix follows the class record.
    StreamBuilder m;
    matrixClass(m).ref(3);
    matrix(m, 2, 3).end();
    // Inline form: without a reference, the matrix record itself stands in the member's place.
    StreamBuilder mInline;
    matrixClass(mInline);
    matrix(mInline, 1, 3).end();
    // Library 7 arrives between the reference to array 3 and the array. The reader has to accept
    // it there and still resolve the reference afterwards.
    StreamBuilder laterLibrary;
    laterLibrary.header()
        .library(2)
        .u8(5)
        .i32(1)
        .str("Rec")
        .i32(1)
        .str("a")
        .u8(7)
        .u8(11)
        .i32(2)
        .ref(3)
        .library(7)
        .singles(3, 1)
        .end();
    const Case cases[] = {
        {"deferred array", singleArrayStream()},
        {"class without members",
         [] {
             StreamBuilder b;
             b.header().library().u8(5).i32(1).str("Rec").i32(0).i32(2).end();
             return b.bytes();
         }()},
        {"inline array", singleArrayStream([](StreamBuilder& b) { b.singles(3, 4); })},
        {"general array record of rank 1",
         singleArrayStream([](StreamBuilder& b) { b.ref(3).u8(7).i32(3).u8(0).i32(1).i32(1).u8(0).u8(11).f32(2.0f); })},
        {"deferred matrix", m.bytes()},
        {"inline matrix", mInline.bytes()},
        {"a second library between records", laterLibrary.bytes()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(NrbfReader().read(c.bytes).has_value()) << c.what;
    }
}

// Each stream carries a fault that must lead to an empty optional. Many are an accepted stream
// with one field changed, so when adding a case keep the rest valid, or the refusal may come from
// something else.
TEST(NrbfReader, HandMadeStreamsItRefuses) {
    using Build = std::function<void(StreamBuilder&)>;
    auto members = [](Build build) { return singleArrayStream(build); };
    // Gives full control of the bytes: unlike the other helpers it adds neither a header nor an
    // end record, so each case writes what it needs.
    auto raw = [](Build build) {
        StreamBuilder b;
        build(b);
        return b.bytes();
    };
    // Leaves off after the member name, so the case supplies the member's type, the library id,
    // the value and the end record.
    auto withClass = [](Build typeAndRest) {
        StreamBuilder b;
        b.header().library().u8(5).i32(1).str("Rec").i32(1).str("a");
        typeAndRest(b);
        return b.bytes();
    };
    // Writes the reference to array 3 and the end record itself; the case supplies just the array
    // between them.
    auto withMatrix = [](Build rest, const char* systemClass = "System.Single[,]") {
        StreamBuilder b;
        matrixClass(b, systemClass).ref(3);
        rest(b);
        b.end();
        return b.bytes();
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty input", {}},
        {"header only", raw([](StreamBuilder& b) { b.header(); })},
        {"message end without class", raw([](StreamBuilder& b) { b.header().library().end(); })},
        {"header major version 2",
         raw([](StreamBuilder& b) { b.header(1, 2).library().u8(5).i32(1).str("Rec").i32(0).i32(2).end(); })},
        {"header minor version 1",
         raw([](StreamBuilder& b) { b.header(1, 1, 1).library().u8(5).i32(1).str("Rec").i32(0).i32(2).end(); })},
        {"root id names another object",
         raw([](StreamBuilder& b) { b.header(5).library().u8(5).i32(1).str("Rec").i32(0).i32(2).end(); })},
        {"class before any library",
         raw([](StreamBuilder& b) { b.header().u8(5).i32(1).str("Rec").i32(0).i32(2).end(); })},
        {"class names an unknown library",
         raw([](StreamBuilder& b) { b.header().library().u8(5).i32(1).str("Rec").i32(0).i32(9).end(); })},
        {"two libraries with one id",
         raw([](StreamBuilder& b) { b.header().library(2).library(2).u8(5).i32(1).str("Rec").i32(0).i32(2).end(); })},
        {"negative library id",
         raw([](StreamBuilder& b) { b.header().library(-2).u8(5).i32(1).str("Rec").i32(0).i32(-2).end(); })},
        {"reference to a missing array", members([](StreamBuilder& b) { b.ref(4).singles(3, 2); })},
        {"reference to nothing", members([](StreamBuilder& b) { b.ref(4); })},
        {"reference to the root object", members([](StreamBuilder& b) { b.ref(1); })},
        {"reference id 0", members([](StreamBuilder& b) { b.ref(0); })},
        {"array id taken by the root", members([](StreamBuilder& b) { b.ref(1).singles(1, 2); })},
        {"stray second array", members([](StreamBuilder& b) { b.ref(3).singles(3, 2).singles(4, 1); })},
        {"two arrays with one id", members([](StreamBuilder& b) { b.ref(3).singles(3, 2).singles(3, 1); })},
        {"Int32 array for a Single[] member", members([](StreamBuilder& b) { b.ref(3).singles(3, 2, 8); })},
        {"Double array", members([](StreamBuilder& b) { b.ref(3).singles(3, 2, 6); })},
        {"null in place of the array", members([](StreamBuilder& b) { b.u8(10); })},
        {"array length negative", members([](StreamBuilder& b) { b.ref(3).u8(15).i32(3).i32(-1).u8(11); })},
        {"array length beyond the bytes left",
         members([](StreamBuilder& b) { b.ref(3).u8(15).i32(3).i32(0x7FFFFFFF).u8(11).f32(1.0f); })},
        {"unexpected record type after the class",
         members([](StreamBuilder& b) { b.ref(3).singles(3, 2).u8(8).u8(8).i32(1); })},
        {"second class record",
         members([](StreamBuilder& b) { b.ref(3).singles(3, 1).u8(5).i32(9).str("Rec").i32(0).i32(2); })},
        {"array before the class", raw([](StreamBuilder& b) {
             // Class and array are both well formed, and only their order is wrong: the array
             // comes before the object that refers to it.
             b.header()
                 .library()
                 .singles(3, 1)
                 .u8(5)
                 .i32(1)
                 .str("Rec")
                 .i32(1)
                 .str("a")
                 .u8(7)
                 .u8(11)
                 .i32(2)
                 .ref(3)
                 .end();
         })},
        {"member of type String", withClass([](StreamBuilder& b) { b.u8(1).i32(2).u8(6).i32(9).end(); })},
        {"member of primitive Int32", withClass([](StreamBuilder& b) { b.u8(0).u8(8).i32(2).i32(5).end(); })},
        {"member of a user class",
         withClass([](StreamBuilder& b) { b.u8(4).str("Other").i32(2).i32(2).ref(3).end(); })},
        {"member count beyond the bytes left", raw([](StreamBuilder& b) {
             // The count claims 2147483647 members, but the bytes that follow describe one.
             b.header().library().u8(5).i32(1).str("Rec").i32(0x7FFFFFFF).str("a").u8(7).u8(11).i32(2).end();
         })},
        {"member count negative",
         raw([](StreamBuilder& b) { b.header().library().u8(5).i32(1).str("Rec").i32(-1).i32(2).end(); })},
        {"two members with one name", raw([](StreamBuilder& b) {
             // Both type bytes come first, then both primitive types, then the two values in
             // member order. Apart from the repeated name the layout is consistent.
             b.header().library().u8(5).i32(1).str("Rec").i32(2).str("a").str("a").u8(0).u8(0).u8(11).u8(11).i32(2);
             b.f32(1.0f).f32(2.0f).end();
         })},
        {"padded string length", raw([](StreamBuilder& b) {
             // 0x83 0x00 decodes to 3, the true length of "Lib", because the high bit only says
             // that another byte follows. The value fits in the single byte 3, and the longer
             // spelling must be refused.
             b.header().u8(12).i32(2).u8(0x83).u8(0x00).u8('L').u8('i').u8('b');
             b.u8(5).i32(1).str("Rec").i32(0).i32(2).end();
         })},
        {"string length beyond Int32",
         raw([](StreamBuilder& b) { b.header().u8(12).i32(2).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x0F).u8('L'); })},
        {"string longer than the bytes left", raw([](StreamBuilder& b) { b.header().u8(12).i32(2).u8(100).u8('L'); })},
        {"matrix of another element class", withMatrix([](StreamBuilder& b) { matrix(b, 1, 3); }, "System.Double[,]")},
        {"jagged matrix", withMatrix([](StreamBuilder& b) { matrix(b, 1, 3, 1); })},
        {"matrix with lower bounds", withMatrix([](StreamBuilder& b) { matrix(b, 1, 3, 5); })},
        {"matrix of objects", withMatrix([](StreamBuilder& b) { matrix(b, 1, 3, 2, 2); })},
        {"matrix of Int32", withMatrix([](StreamBuilder& b) { matrix(b, 1, 3, 2, 0, 8); })},
        {"matrix of rank 3",
         withMatrix([](StreamBuilder& b) { b.u8(7).i32(3).u8(2).i32(3).i32(1).i32(1).i32(1).u8(0).u8(11).f32(1.0f); })},
        {"matrix given for a Single[] member", members([](StreamBuilder& b) {
             // The matrix is one the reader accepts for a matrix member, so the refusal has to
             // come from comparing it with the declared member type.
             b.ref(3);
             matrix(b, 1, 3);
         })},
        {"Single[] given for a matrix member", withMatrix([](StreamBuilder& b) { b.singles(3, 3); })},
        {"matrix larger than the bytes left", withMatrix([](StreamBuilder& b) {
             // 0x10000 * 0x10000 is 2 to the power 32, which wraps to 0 in 32 bits. A size check
             // done in that width would see an empty matrix that fits.
             b.u8(7).i32(3).u8(2).i32(2).i32(0x10000).i32(0x10000).u8(0).u8(11).f32(1.0f);
         })},
        {"matrix with a negative length",
         withMatrix([](StreamBuilder& b) { b.u8(7).i32(3).u8(2).i32(2).i32(-1).i32(3).u8(0).u8(11); })},
    };
    // The builder itself makes sound streams: the base case reads.
    ASSERT_TRUE(NrbfReader().read(singleArrayStream()).has_value());
    // The class name is left out on purpose, so a wrong name cannot be what causes a refusal.
    for (const auto& c : cases) {
        EXPECT_FALSE(NrbfReader().read(c.bytes).has_value()) << c.what;
    }
}

}  // namespace
}  // namespace cubiloom::nrbf
