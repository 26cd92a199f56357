/*
 * Turns a record into a byte stream, or into nothing when a limit is exceeded. It checks names and
 * sizes first, then emits the header, the library, the class description, the member values and
 * finally the arrays, closing with the end marker. Floats are written in place, while an array
 * member gets a reference whose id must match the array record written later. Both passes walk the
 * members in the same order and count from the same first id, which is what keeps them matched.
 */
#include "platform/nrbf/NrbfWriter.h"

#include <bit>
#include <limits>
#include <utility>
#include <variant>

namespace cubiloom::nrbf {

namespace {

class ByteSink {
public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }

    void int32(std::int32_t value) { uint32(static_cast<std::uint32_t>(value)); }

    // Emits the low byte first whatever the machine's byte order: 513 becomes 01 02 00 00.
    void uint32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    void single(float value) { uint32(std::bit_cast<std::uint32_t>(value)); }

    // Length in 7-bit groups, low group first, high bit = more follows.
    void string(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // The body runs at least once, so an empty string still writes its length byte 0. A length
        // of 200 leaves 72 with the high bit set, C8, and then 01.
        do {
            std::uint8_t group = length & 0x7Fu;
            length >>= 7;
            if (length != 0) group |= 0x80u;
            bytes_.push_back(group);
        } while (length != 0);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    // Moves the buffer out, so this must be the last use of the sink.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Counts are written as Int32, so a larger one could not be represented.
constexpr std::size_t kMaxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

bool isArray(MemberKind kind) { return kind != MemberKind::Single; }

}  // namespace

// Appends the fixed attributes to the bare module name. A name that already carries them should go
// to the string constructor, which stores its argument unchanged.
std::string NrbfWriter::fullLibraryName(std::string_view moduleName) {
    std::string name(moduleName);
    name += ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    return name;
}

NrbfWriter::NrbfWriter() : libraryName_(fullLibraryName(kDefaultModuleName)) {}

NrbfWriter::NrbfWriter(std::string libraryName) : libraryName_(std::move(libraryName)) {}

std::optional<std::vector<std::uint8_t>> NrbfWriter::write(const NrbfRecord& record) const {
    const auto& members = record.members();
    if (members.size() > limits_.maxMembers) return std::nullopt;
    if (libraryName_.size() > limits_.maxStringBytes || record.className().size() > limits_.maxStringBytes) {
        return std::nullopt;
    }

    // Check sizes first so that nothing is built for a record we refuse.
    std::size_t payload = 0;
    for (const auto& member : members) {
        if (member.name.size() > limits_.maxStringBytes) return std::nullopt;
        // At most one of the three tests below matches, as a variant holds one alternative. For a
        // plain float the count stays 0 and its bytes fall under the fixed allowance.
        std::size_t count = 0;
        if (auto ints = std::get_if<std::vector<std::int32_t>>(&member.value)) count = ints->size();
        if (auto floats = std::get_if<std::vector<float>>(&member.value)) count = floats->size();
        if (auto matrix = std::get_if<SingleMatrix>(&member.value)) count = matrix->values().size();
        if (count > kMaxCount) return std::nullopt;
        // An estimate: the name, 64 bytes of allowance per member and 4 bytes per element. A
        // 10-byte name with 100 ints adds 10 + 64 + 400 = 474. Testing the sum after each member
        // stops the loop as soon as the limit is passed.
        payload += member.name.size() + 64 + count * 4;
        if (payload > limits_.maxStreamBytes) return std::nullopt;
    }

    ByteSink out;

    out.byte(format::kSerializedStreamHeader);
    out.int32(format::kRootId);
    out.int32(format::kHeaderId);
    out.int32(1);  // major version
    out.int32(0);  // minor version

    out.byte(format::kBinaryLibrary);
    out.int32(format::kLibraryId);
    out.string(libraryName_);

    out.byte(format::kClassWithMembersAndTypes);
    out.int32(format::kRootId);
    out.string(record.className());
    out.int32(static_cast<std::int32_t>(members.size()));
    for (const auto& member : members) out.string(member.name);
    // All type bytes go out before any extra info, the order in which the reader takes them. Both
    // one-dimensional arrays share one type byte and are told apart by the element type in the
    // next loop.
    for (const auto& member : members) {
        switch (member.kind()) {
            case MemberKind::Int32Array:
            case MemberKind::SingleArray: out.byte(format::kBinaryTypePrimitiveArray); break;
            case MemberKind::Single: out.byte(format::kBinaryTypePrimitive); break;
            case MemberKind::SingleMatrix: out.byte(format::kBinaryTypeSystemClass); break;
        }
    }
    // One entry per member, in the same order as the type bytes. A matrix writes its class name as
    // a string where the other kinds write a single byte.
    for (const auto& member : members) {
        switch (member.kind()) {
            case MemberKind::Int32Array: out.byte(format::kPrimitiveInt32); break;
            case MemberKind::SingleArray:
            case MemberKind::Single: out.byte(format::kPrimitiveSingle); break;
            case MemberKind::SingleMatrix: out.string(format::kSingleMatrixClassName); break;
        }
    }
    // Must repeat the id given in the library record above, or the reader will not accept the
    // class.
    out.int32(format::kLibraryId);

    // Ids go to array members alone. For an Int32[], a Single and a Single[,] the references are 3
    // and 4, and the float between them uses no id.
    std::int32_t nextId = format::kFirstArrayId;
    for (const auto& member : members) {
        if (isArray(member.kind())) {
            out.byte(format::kMemberReference);
            out.int32(nextId++);
        } else {
            out.single(std::get<float>(member.value));
        }
    }

    // Starting over gives each array the id its member's reference already carries. Both loops
    // must therefore agree on which members are arrays and on their order.
    nextId = format::kFirstArrayId;
    for (const auto& member : members) {
        if (auto ints = std::get_if<std::vector<std::int32_t>>(&member.value)) {
            out.byte(format::kArraySinglePrimitive);
            out.int32(nextId++);
            out.int32(static_cast<std::int32_t>(ints->size()));
            out.byte(format::kPrimitiveInt32);
            for (std::int32_t value : *ints) out.int32(value);
        } else if (auto floats = std::get_if<std::vector<float>>(&member.value)) {
            out.byte(format::kArraySinglePrimitive);
            out.int32(nextId++);
            out.int32(static_cast<std::int32_t>(floats->size()));
            out.byte(format::kPrimitiveSingle);
            for (float value : *floats) out.single(value);
        } else if (auto matrix = std::get_if<SingleMatrix>(&member.value)) {
            // A matrix needs the general array record, which states shape, rank and both lengths
            // before the element type. The elements follow as one flat run, in the order that
            // values() holds them.
            out.byte(format::kBinaryArray);
            out.int32(nextId++);
            out.byte(format::kArrayShapeRectangular);
            out.int32(2);  // rank
            out.int32(matrix->rows());
            out.int32(matrix->columns());
            out.byte(format::kBinaryTypePrimitive);
            out.byte(format::kPrimitiveSingle);
            for (float value : matrix->values()) out.single(value);
        }
    }

    out.byte(format::kMessageEnd);

    auto bytes = out.take();
    // Measures the finished stream, because the estimate above leaves out the header, the library
    // name and the class name. A record just under the limit there can still exceed it here.
    if (bytes.size() > limits_.maxStreamBytes) return std::nullopt;
    return bytes;
}

}  // namespace cubiloom::nrbf
