/*
 * Supplies the shared input of the reader and record tests: golden files from disk, the same
 * records built in memory, and a builder for streams written field by field. The records hold
 * values such as NaNs with payloads and negative zero, so that a lossy conversion shows up.
 * StreamBuilder appends to one buffer and returns itself from each writing call, so the order of
 * the calls is the order of the bytes. It checks nothing, which is what lets tests produce broken
 * streams.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/SaveRecords.h"

#ifndef CUBILOOM_TEST_DATA_DIR
// The fallback is a relative path, so it works only when the tests run from the directory that
// contains tests/data.
#define CUBILOOM_TEST_DATA_DIR "tests/data"
#endif

namespace cubiloom::nrbf::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes goldenFile(std::string_view name) {
    // Binary mode keeps Windows from translating line endings. A file that cannot be opened gives
    // an empty vector and no error, so callers should check for that.
    std::ifstream in(std::string(CUBILOOM_TEST_DATA_DIR) + "/nrbf/" + std::string(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Needed for values a float literal cannot express exactly, such as a NaN with a given payload.
inline float bits(std::uint32_t pattern) { return std::bit_cast<float>(pattern); }

// The two-part editor record of the golden files (tools/nrbf_golden.py holds
// the same values).
inline EditorSlotContent twoParts() {
    // Two type codes, so each of the other four lists holds 2 * 3 = 6 values.
    return EditorSlotContent{
        {4, -2},
        {1.5f, bits(0x80000000u), 2.25f, -1.0f, 0.5f, 100.0f},
        {0.0f, 90.0f, 359.5f, bits(0x7FC00001u), 180.0f, -45.0f},
        {1.0f, 1.0f, 1.0f, 0.5f, bits(0x00000001u), bits(0x7F800000u)},
        {1.0f, 0.0f, 0.25f, 0.2f, 0.4f, bits(0xFFBFFFFFu)},
    };
}

inline NrbfRecord goldenCanvas() {
    return SaveRecords::makeCanvas(
        "LevelPaint2_2Data",
        CanvasContent{
            {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, bits(0x80000000u), bits(0x7FC00000u)}, 2.0f, 1.0f});
}

inline NrbfRecord goldenPicture() {
    SingleMatrix colours;
    colours.assign(2, 3, {1.0f, 1.0f, 1.0f, 0.25f, bits(0x80000000u), bits(0x7FC00002u)});
    return SaveRecords::makePicture("LevelPaintCBN_1DataScript", PictureContent{colours});
}

// Field-by-field stream assembly for hand-made (often broken) streams.
class StreamBuilder {
public:
    StreamBuilder& u8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    StreamBuilder& i32(std::int32_t v) {
        // Writes the lowest byte first, so 258 becomes 02 01 00 00. The unsigned copy makes the
        // shifts well defined for negative values, and -1 becomes four FF bytes.
        auto u = static_cast<std::uint32_t>(v);
        for (int s = 0; s < 32; s += 8) bytes_.push_back(static_cast<std::uint8_t>(u >> s));
        return *this;
    }
    StreamBuilder& f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
    StreamBuilder& str(std::string_view s) {
        // From 128 on, the high bit would say that another length byte follows.
        u8(static_cast<std::uint8_t>(s.size()));  // test strings stay below 128 bytes
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    StreamBuilder& header(std::int32_t root = 1, std::int32_t major = 1, std::int32_t minor = 0) {
        return u8(0).i32(root).i32(-1).i32(major).i32(minor);
    }
    StreamBuilder& library(std::int32_t id = 2) { return u8(12).i32(id).str("Lib"); }
    StreamBuilder& ref(std::int32_t id) { return u8(9).i32(id); }
    // The primitive type changes only its own byte; the values stay four-byte floats 0, 1, 2 and
    // so on. A negative length is written as given, with no values after it.
    StreamBuilder& singles(std::int32_t id, std::int32_t length, std::uint8_t primitive = 11) {
        u8(15).i32(id).i32(length).u8(primitive);
        for (std::int32_t i = 0; i < length; ++i) f32(static_cast<float>(i));
        return *this;
    }
    StreamBuilder& end() { return u8(11); }
    // Refers to the builder's own buffer, so copy it if it has to outlive the builder.
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

}  // namespace cubiloom::nrbf::test
