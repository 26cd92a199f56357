// libFuzzer entry point for the save-record reader.
//
// Whatever the reader accepts must write back to a stream that reads to the
// same record, bit for bit; anything else is a fault. Run with
// -malloc_limit_mb so that an allocation not bounded by the input shows up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cubiloom::nrbf;
    const NrbfReader reader;
    auto record = reader.read(std::span<const std::uint8_t>(data, size));
    if (!record) return 0;

    (void)SaveRecords::editorSlot(*record);
    (void)SaveRecords::canvas(*record);
    (void)SaveRecords::picture(*record);

    auto again = NrbfWriter().write(*record);
    if (!again) std::abort();
    auto back = reader.read(*again, record->className());
    if (!back || !back->sameBits(*record)) std::abort();
    return 0;
}
