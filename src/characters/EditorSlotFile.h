#pragma once
// The file of one editor slot in the persistent data folder: "/editorSlot01.qov" to
// "/editorSlot10.qov", one [MS-NRBF] stream whose root object is the slot's record.
//
// Saving builds the whole stream in memory and writes it through a temporary file renamed over
// the old one, so a failed save keeps the slot's previous character; a failure is logged.
// Loading reads strictly: a missing file, and a file that is not a well-formed record of this
// slot's shape (cut short, arrays of the wrong length, values that are not finite numbers),
// give no record with the log line "no load possible"; a well-formed record of another class
// (another slot's file copied in place) gives no record silently.
#include <optional>
#include <string>

#include "platform/nrbf/SaveRecords.h"

class EditorSlotFile {
public:
    static constexpr int kSlots = 10;
    static constexpr const char* kNoLoadLine = "no load possible";

    // "/editorSlot01.qov" ... "/editorSlot10.qov"; empty outside 1 to 10.
    static std::string FileName(int slot);
    // The file's path in the data folder.
    static std::string Path(int slot);
    // "EditorSlot1Data" ... "EditorSlot10Data".
    static std::string ClassName(int slot);

    // Writes the record of `slot`; false (logged) when the file was left as it was.
    static bool Save(int slot, const cubiloom::nrbf::EditorSlotContent& content);
    static std::optional<cubiloom::nrbf::EditorSlotContent> Load(int slot);

    // Every float of the record is a finite number.
    static bool AllFinite(const cubiloom::nrbf::EditorSlotContent& content);
};
