#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/nrbf/NrbfFormat.h"
#include "platform/nrbf/NrbfRecord.h"

namespace cubiloom::nrbf {

// Strict reader for streams of one root object whose members are Int32[],
// Single[], Single or Single[,] values. Accepts any library name, arrays
// given inline or after the class record, and member references by id.
// Anything else - another record type, a dangling or shared reference, a
// stray array, bytes after the message end, a count beyond the bytes left -
// gives no record. Never throws; never allocates more than the stream holds.
class NrbfReader {
public:
    NrbfReader() = default;
    explicit NrbfReader(format::Limits limits) : limits_(limits) {}

    // The root object, whatever its class.
    std::optional<NrbfRecord> read(std::span<const std::uint8_t> bytes) const;

    // The root object only if its class is named exactly className.
    std::optional<NrbfRecord> read(std::span<const std::uint8_t> bytes, std::string_view className) const;

private:
    format::Limits limits_;
};

}  // namespace cubiloom::nrbf
