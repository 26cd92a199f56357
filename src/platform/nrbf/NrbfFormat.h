#pragma once

#include <cstddef>
#include <cstdint>

// Numbers of the binary remoting format that the codec speaks, and the
// limits both sides keep so that whatever the writer makes, the reader takes.
namespace cubiloom::nrbf::format {

// Record types.
inline constexpr std::uint8_t kSerializedStreamHeader = 0;
inline constexpr std::uint8_t kClassWithMembersAndTypes = 5;
inline constexpr std::uint8_t kBinaryArray = 7;
inline constexpr std::uint8_t kMemberReference = 9;
inline constexpr std::uint8_t kMessageEnd = 11;
inline constexpr std::uint8_t kBinaryLibrary = 12;
inline constexpr std::uint8_t kArraySinglePrimitive = 15;

// Member (binary) types.
inline constexpr std::uint8_t kBinaryTypePrimitive = 0;
inline constexpr std::uint8_t kBinaryTypeSystemClass = 3;
inline constexpr std::uint8_t kBinaryTypePrimitiveArray = 7;

// Primitive types.
inline constexpr std::uint8_t kPrimitiveInt32 = 8;
inline constexpr std::uint8_t kPrimitiveSingle = 11;

// Binary array shapes.
inline constexpr std::uint8_t kArrayShapeSingle = 0;
inline constexpr std::uint8_t kArrayShapeRectangular = 2;

// The system class name of a rank-2 float array member.
inline constexpr char kSingleMatrixClassName[] = "System.Single[,]";

// Ids the writer hands out: root object, its library, then one per array
// member in member order.
inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kFirstArrayId = 3;

struct Limits {
    // Largest save record is about 200 KB (a 100 x 100 canvas); anything far
    // beyond that is not one of ours.
    std::size_t maxStreamBytes = std::size_t{16} << 20;
    std::size_t maxStringBytes = 1024;
    std::size_t maxMembers = 256;
};

}  // namespace cubiloom::nrbf::format
