/*
 * Parses a byte stream into a record, or into nothing at the first thing that does not fit. A
 * cursor hands out bounds-checked values, and the parser reads the stream header and then loops
 * over typed records until the message end. The class record fills the member list, while array
 * records go into a map keyed by object id, whether they stand in a member's place or follow the
 * class. Only at the message end are members and arrays joined and the result built, so a
 * reference may come before its array. A library record must precede the class record that names
 * it, and the class must precede any separate array record.
 */
#include "platform/nrbf/NrbfReader.h"

#include <bit>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cubiloom::nrbf {

namespace {

// Bounds-checked little-endian input. Every read either succeeds completely
// or leaves the cursor unusable for the caller's purpose (it returns false).
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Cannot wrap below zero, because pos_ moves forward only after a check that enough bytes
    // remain.
    std::size_t left() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    bool byte(std::uint8_t& out) {
        if (left() < 1) return false;
        out = bytes_[pos_++];
        return true;
    }

    bool peek(std::uint8_t& out) const {
        if (left() < 1) return false;
        out = bytes_[pos_];
        return true;
    }

    // The low byte comes first, so 01 02 00 00 gives 1 + 2 * 256 = 513. Each byte is widened to
    // unsigned before its shift, since a plain byte would promote to signed int and a high byte of
    // 0x80 or more would reach the sign bit.
    bool uint32(std::uint32_t& out) {
        if (left() < 4) return false;
        out = static_cast<std::uint32_t>(bytes_[pos_]) | static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8 |
              static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16 | static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24;
        pos_ += 4;
        return true;
    }

    // Reinterprets the four bytes as two's complement, so FF FF FF FF reads as -1. Callers that
    // need a count or an id therefore test the sign themselves.
    bool int32(std::int32_t& out) {
        std::uint32_t raw = 0;
        if (!uint32(raw)) return false;
        out = static_cast<std::int32_t>(raw);
        return true;
    }

    // Takes the bit pattern over without numeric conversion: 00 00 80 3F becomes 0x3F800000, which
    // is 1.0.
    bool single(float& out) {
        std::uint32_t raw = 0;
        if (!uint32(raw)) return false;
        out = std::bit_cast<float>(raw);
        return true;
    }

    // Length-prefixed string: 1 to 5 groups of 7 bits, low group first; the
    // value must fit a non-negative Int32 and use the shortest form.
    bool string(std::string& out, std::size_t maxBytes) {
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            std::uint8_t b = 0;
            if (!byte(b)) return false;
            // Four groups already supply 28 bits, so the fifth may add only 3 more to stay within
            // 31. The mask also covers the continuation bit, which means a sixth group is never
            // read.
            if (group == 4 && (b & 0xF8u) != 0) return false;
            // For the bytes C8 01 the first group gives 72 and the second adds 1 << 7, making 200.
            length |= static_cast<std::uint32_t>(b & 0x7Fu) << (7 * group);
            if ((b & 0x80u) == 0) {
                // A last group of zero adds nothing: 85 00 would mean 5, which 05 alone already
                // says. A single 00 is still accepted as the empty string.
                if (group > 0 && b == 0) return false;  // padded length
                break;
            }
        }
        // Both bounds are tested before assign, so a large length prefix causes neither a large
        // allocation nor a read past the end.
        if (length > maxBytes || length > left()) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }

    // Reads count elements through readOne, which must consume 4 bytes per call for the size check
    // to hold. On failure out may be partly filled, so the caller has to drop it.
    template <typename T, typename ReadOne>
    bool values(std::vector<T>& out, std::uint64_t count, ReadOne readOne) {
        // Dividing the bytes left avoids multiplying count, which could overflow. With 10 bytes
        // left at most 2 entries pass, and the resize below is bounded by the input.
        if (count > left() / 4) return false;  // every entry takes 4 bytes
        out.resize(static_cast<std::size_t>(count));
        for (auto& value : out) {
            if (!readOne(value)) return false;
        }
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// An array record as it came, before it is bound to a member.
struct ArrayValue {
    // Compared with the member's declared kind in resolve(). Rows and columns are set for a matrix
    // and stay 0 for a one-dimensional array.
    MemberKind kind = MemberKind::SingleArray;
    std::vector<std::int32_t> ints;
    std::vector<float> floats;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
};

struct ClassMember {
    std::string name;
    MemberKind kind = MemberKind::Single;
    float single = 0.0f;       // for MemberKind::Single
    // Stays 0 for a plain float. Ids accepted from the stream are above 0, so 0 never names an
    // array.
    std::int32_t arrayId = 0;  // for the array kinds
};

// Single-use state for one stream: parse() consumes the cursor and moves the collected arrays out,
// so a second call would not start afresh.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const format::Limits& limits) : in_(bytes), limits_(limits) {}

    std::optional<NrbfRecord> parse() {
        if (!header()) return std::nullopt;
        for (;;) {
            std::uint8_t type = 0;
            if (!in_.byte(type)) return std::nullopt;
            bool ok = false;
            // The haveClass_ tests come before the calls, so a second class record, or an array
            // ahead of the class, is refused without reading its body. Libraries are accepted at
            // any point before the message end.
            switch (type) {
                case format::kBinaryLibrary: ok = library(); break;
                case format::kClassWithMembersAndTypes: ok = !haveClass_ && classRecord(); break;
                case format::kArraySinglePrimitive: ok = haveClass_ && singlePrimitiveArray(); break;
                case format::kBinaryArray: ok = haveClass_ && binaryArray(); break;
                case format::kMessageEnd:
                    // The end marker counts only after a class record and as the very last byte.
                    // Binding waits until here because later arrays may still supply members.
                    if (!haveClass_ || !in_.atEnd()) return std::nullopt;
                    return resolve();
                default: return std::nullopt;
            }
            if (!ok) return std::nullopt;
        }
    }

private:
    bool header() {
        std::uint8_t type = 0;
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!in_.byte(type) || type != format::kSerializedStreamHeader) return false;
        // All four numbers must be present, but headerId is read merely to advance the cursor. The
        // root id is kept for the class record to match.
        if (!in_.int32(rootId_) || !in_.int32(headerId) || !in_.int32(major) || !in_.int32(minor)) return false;
        return rootId_ > 0 && major == 1 && minor == 0;
    }

    bool library() {
        std::int32_t id = 0;
        std::string name;
        if (!in_.int32(id) || id <= 0 || !in_.string(name, limits_.maxStringBytes)) return false;
        // A repeated library id fails the parse. Library ids live in their own set, so they do not
        // clash with object ids here.
        return libraries_.insert(id).second;
    }

    // Claims an id as well as testing it. The root object and the arrays share this set, so an
    // array cannot reuse the root's id or that of another array.
    bool newObjectId(std::int32_t id) { return id > 0 && objectIds_.insert(id).second; }

    // Reads the layout in stream order: id, class name, member count, the names, the type bytes,
    // the extra type info, the library id and last the values. Each group covers the whole member
    // list before the next begins, hence the separate loops.
    bool classRecord() {
        std::int32_t objectId = 0, count = 0;
        if (!in_.int32(objectId) || !newObjectId(objectId) || objectId != rootId_) return false;
        if (!in_.string(className_, limits_.maxStringBytes)) return false;
        if (!in_.int32(count) || count < 0) return false;
        // Each member needs at least a name length, a type and its extra info.
        auto n = static_cast<std::size_t>(count);
        // Checked before members_ is resized. With 30 bytes left, at most 10 members pass,
        // whatever count the stream states.
        if (n > limits_.maxMembers || n > in_.left() / 3) return false;

        members_.resize(n);
        std::set<std::string> names;
        for (auto& member : members_) {
            if (!in_.string(member.name, limits_.maxStringBytes)) return false;
            // Names must be unique because the record's setters replace an existing member, so a
            // duplicate would silently overwrite the first value.
            if (!names.insert(member.name).second) return false;
        }
        // The type bytes are held back because the extra info, whose length depends on the type,
        // starts only after the last of them.
        std::vector<std::uint8_t> binaryTypes(n);
        for (auto& binaryType : binaryTypes) {
            if (!in_.byte(binaryType)) return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!memberType(binaryTypes[i], members_[i].kind)) return false;
        }
        std::int32_t libraryId = 0;
        // The library must already have been read; its name plays no part in the check.
        if (!in_.int32(libraryId) || libraries_.count(libraryId) == 0) return false;
        haveClass_ = true;

        for (auto& member : members_) {
            if (!memberValue(member)) return false;
        }
        return true;
    }

    // Turns a type byte and its extra info into a member kind. A system class carries a string and
    // the other accepted types carry one byte, so the string case must be settled before that byte
    // is read.
    bool memberType(std::uint8_t binaryType, MemberKind& kind) {
        if (binaryType == format::kBinaryTypeSystemClass) {
            std::string name;
            if (!in_.string(name, limits_.maxStringBytes) || name != format::kSingleMatrixClassName) return false;
            kind = MemberKind::SingleMatrix;
            return true;
        }
        std::uint8_t primitive = 0;
        if (!in_.byte(primitive)) return false;
        if (binaryType == format::kBinaryTypePrimitive && primitive == format::kPrimitiveSingle) {
            kind = MemberKind::Single;
            return true;
        }
        if (binaryType == format::kBinaryTypePrimitiveArray && primitive == format::kPrimitiveInt32) {
            kind = MemberKind::Int32Array;
            return true;
        }
        if (binaryType == format::kBinaryTypePrimitiveArray && primitive == format::kPrimitiveSingle) {
            kind = MemberKind::SingleArray;
            return true;
        }
        return false;
    }

    // A member's value: a raw float, a reference to a later array, or the
    // array record itself in place.
    bool memberValue(ClassMember& member) {
        if (member.kind == MemberKind::Single) return in_.single(member.single);
        std::uint8_t type = 0;
        if (!in_.byte(type)) return false;
        if (type == format::kMemberReference) {
            // Existence and kind of the target are not known yet, so only the sign of the id is
            // tested; resolve() does the rest.
            return in_.int32(member.arrayId) && member.arrayId > 0;
        }
        std::int32_t id = 0;
        if (type == format::kArraySinglePrimitive) {
            if (!singlePrimitiveArray(&id)) return false;
        } else if (type == format::kBinaryArray) {
            if (!binaryArray(&id)) return false;
        } else {
            return false;
        }
        // From here an array given in place looks just like a referenced one: it sits in arrays_
        // under its id and is bound the same way.
        member.arrayId = id;
        return true;
    }

    // Reads the part after the record type byte: id, length, element type, elements. The main loop
    // passes no idOut, while memberValue() does, to link the array to its member.
    bool singlePrimitiveArray(std::int32_t* idOut = nullptr) {
        std::int32_t id = 0, length = 0;
        std::uint8_t primitive = 0;
        if (!in_.int32(id) || !newObjectId(id) || !in_.int32(length) || length < 0 || !in_.byte(primitive)) {
            return false;
        }
        ArrayValue array;
        if (!readElements(array, primitive, static_cast<std::uint64_t>(length), false)) return false;
        if (idOut) *idOut = id;
        arrays_.emplace(id, std::move(array));
        return true;
    }

    // Handles the general array record, which may hold a matrix or a plain one-dimensional array.
    // The latter ends up the same as one from singlePrimitiveArray().
    bool binaryArray(std::int32_t* idOut = nullptr) {
        std::int32_t id = 0, rank = 0;
        std::uint8_t shape = 0;
        if (!in_.int32(id) || !newObjectId(id) || !in_.byte(shape) || !in_.int32(rank)) return false;
        bool matrix = false;
        if (shape == format::kArrayShapeSingle && rank == 1) {
            matrix = false;
        } else if (shape == format::kArrayShapeRectangular && rank == 2) {
            matrix = true;
        } else {
            return false;  // jagged, offset or other ranks are not ours
        }
        // Two slots are enough, since the shape test above lets only rank 1 or 2 through.
        std::int32_t lengths[2] = {0, 0};
        for (std::int32_t i = 0; i < rank; ++i) {
            if (!in_.int32(lengths[i]) || lengths[i] < 0) return false;
        }
        std::uint8_t elementType = 0, primitive = 0;
        if (!in_.byte(elementType) || elementType != format::kBinaryTypePrimitive || !in_.byte(primitive)) {
            return false;
        }
        ArrayValue array;
        // Computed in 64 bits because two Int32 lengths can exceed 32 bits: 65536 x 65536 is
        // 4294967296, which would wrap to 0 and slip past the size check.
        std::uint64_t count = static_cast<std::uint64_t>(lengths[0]);
        if (matrix) {
            if (primitive != format::kPrimitiveSingle) return false;
            count *= static_cast<std::uint64_t>(lengths[1]);
            array.rows = lengths[0];
            array.columns = lengths[1];
        }
        if (!readElements(array, primitive, count, matrix)) return false;
        if (idOut) *idOut = id;
        arrays_.emplace(id, std::move(array));
        return true;
    }

    // Picks the element reader and records the resulting kind. An Int32 matrix or another
    // primitive type gives false.
    bool readElements(ArrayValue& array, std::uint8_t primitive, std::uint64_t count, bool matrix) {
        if (primitive == format::kPrimitiveInt32 && !matrix) {
            array.kind = MemberKind::Int32Array;
            return in_.values(array.ints, count, [this](std::int32_t& v) { return in_.int32(v); });
        }
        if (primitive == format::kPrimitiveSingle) {
            array.kind = matrix ? MemberKind::SingleMatrix : MemberKind::SingleArray;
            return in_.values(array.floats, count, [this](float& v) { return in_.single(v); });
        }
        return false;
    }

    // Binds every array member to its array. Each array must serve exactly
    // one member of its own kind: no dangling, shared or stray arrays.
    std::optional<NrbfRecord> resolve() {
        NrbfRecord record(className_);
        for (auto& member : members_) {
            if (member.kind == MemberKind::Single) {
                record.setSingle(member.name, member.single);
                continue;
            }
            auto it = arrays_.find(member.arrayId);
            // The kind must match as well as the id, so a member declared Single[] cannot take an
            // Int32[] record.
            if (it == arrays_.end() || it->second.kind != member.kind) return std::nullopt;
            ArrayValue array = std::move(it->second);
            // Removing the array makes a second reference to the same id fail its lookup, and
            // leaves behind only arrays that no member claimed.
            arrays_.erase(it);
            switch (member.kind) {
                case MemberKind::Int32Array: record.setInt32Array(member.name, std::move(array.ints)); break;
                case MemberKind::SingleArray: record.setSingleArray(member.name, std::move(array.floats)); break;
                case MemberKind::SingleMatrix: {
                    SingleMatrix matrix;
                    // The matrix gets the shape together with the flat values, for example 2 x 3
                    // with 6 floats, and a refusal by assign() rejects the whole stream.
                    if (!matrix.assign(array.rows, array.columns, std::move(array.floats))) return std::nullopt;
                    record.setSingleMatrix(member.name, std::move(matrix));
                    break;
                }
                case MemberKind::Single: break;
            }
        }
        if (!arrays_.empty()) return std::nullopt;
        return record;
    }

    Cursor in_;
    // Held by reference, so the limits must outlive the parser. In read() the parser is a
    // temporary within one statement, which keeps this true.
    const format::Limits& limits_;
    std::int32_t rootId_ = 0;
    bool haveClass_ = false;
    std::string className_;
    std::vector<ClassMember> members_;
    std::set<std::int32_t> libraries_;
    std::set<std::int32_t> objectIds_;
    std::map<std::int32_t, ArrayValue> arrays_;
};

}  // namespace

std::optional<NrbfRecord> NrbfReader::read(std::span<const std::uint8_t> bytes) const {
    // Refuses an oversized stream before a single byte is parsed.
    if (bytes.size() > limits_.maxStreamBytes) return std::nullopt;
    try {
        return Parser(bytes, limits_).parse();
    } catch (const std::exception&) {
        // Only allocation can throw here; a stream we cannot hold is no record.
        return std::nullopt;
    }
}

std::optional<NrbfRecord> NrbfReader::read(std::span<const std::uint8_t> bytes, std::string_view className) const {
    auto record = read(bytes);
    // The stream is parsed in full before the name is compared, so a malformed stream and a
    // different class both give nullopt and cannot be told apart.
    if (!record || record->className() != className) return std::nullopt;
    return record;
}

}  // namespace cubiloom::nrbf
