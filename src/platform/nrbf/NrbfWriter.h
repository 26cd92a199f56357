#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfFormat.h"
#include "platform/nrbf/NrbfRecord.h"

namespace cubiloom::nrbf {

// Serialises one record as a complete stream: header, library, the class
// with member names and types, member values (arrays by reference, written
// after the class in member order), message end.
class NrbfWriter {
public:
    // Code module named in the library record unless the settings say otherwise.
    static constexpr std::string_view kDefaultModuleName = "Cubiloom";

    // "<module>, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
    static std::string fullLibraryName(std::string_view moduleName);

    NrbfWriter();
    explicit NrbfWriter(std::string libraryName);

    const std::string& libraryName() const { return libraryName_; }

    // nullopt when the record cannot be written within the format's limits
    // (names longer than the reader takes, too many members, a stream larger
    // than the reader takes).
    std::optional<std::vector<std::uint8_t>> write(const NrbfRecord& record) const;

private:
    std::string libraryName_;
    format::Limits limits_;
};

}  // namespace cubiloom::nrbf
