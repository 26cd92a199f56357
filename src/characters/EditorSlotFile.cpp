/*
 * Moves one slot's record between memory and its file, with the slot number deciding both the file
 * name and the class name. `Save` checks, encodes and then writes, so a refusal at either early
 * step never touches the file. `Load` goes the other way and narrows step by step: file, stream,
 * class, array shape, finite values.
 */
#include "characters/EditorSlotFile.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/nrbf/NrbfFormat.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace nrbf = cubiloom::nrbf;

namespace {

std::string slotLabel(int slot) { return "editor slot " + std::to_string(slot); }

// A file that is there but holds no record this slot can take.
std::nullopt_t damaged(int slot, const std::string& why) {
    // The reason goes out as a warning, followed by the same line that a missing file gives.
    engine::Log::warning(slotLabel(slot) + ": " + EditorSlotFile::FileName(slot) + " " + why);
    engine::Log::info(EditorSlotFile::kNoLoadLine);
    return std::nullopt;
}

}  // namespace

std::string EditorSlotFile::FileName(int slot) {
    // The empty name is the signal for a bad slot number: `Path` passes it on, and both `Save` and
    // `Load` test for it before touching a file.
    if (slot < 1 || slot > kSlots) return {};
    char name[32];
    std::snprintf(name, sizeof name, "/editorSlot%02d.qov", slot);
    return name;
}

std::string EditorSlotFile::Path(int slot) {
    const std::string name = FileName(slot);
    return name.empty() ? std::string() : engine::DataFolder::file(name);
}

std::string EditorSlotFile::ClassName(int slot) { return nrbf::SaveRecords::editorSlotClassName(slot); }

// `Save` and `Load` share this test, so a record that is written is not refused for its values
// later.
bool EditorSlotFile::AllFinite(const nrbf::EditorSlotContent& content) {
    for (const auto* values :
         {&content.savedPositions, &content.savedRotations, &content.savedScale, &content.savedTexture})
        for (float v : *values)
            if (!std::isfinite(v)) return false;
    return true;
}

bool EditorSlotFile::Save(int slot, const nrbf::EditorSlotContent& content) {
    const std::string path = Path(slot);
    if (path.empty()) {
        engine::Log::error("there is no editor slot " + std::to_string(slot));
        return false;
    }
    const std::string kept = "; " + FileName(slot) + " is left as it was";
    // A value the load would refuse would lose the character at the next load.
    if (!AllFinite(content)) {
        engine::Log::error(slotLabel(slot) + ": the character holds a value that is not a finite number" + kept);
        return false;
    }
    auto bytes = nrbf::NrbfWriter().write(nrbf::SaveRecords::makeEditorSlot(ClassName(slot), content));
    if (!bytes) {
        engine::Log::error(slotLabel(slot) + ": the character is too large to save" + kept);
        return false;
    }
    if (!engine::AtomicFile::write(path, *bytes)) {
        engine::Log::error(slotLabel(slot) + ": the character was not saved" + kept);
        return false;
    }
    return true;
}

std::optional<nrbf::EditorSlotContent> EditorSlotFile::Load(int slot) {
    const std::string path = Path(slot);
    if (path.empty() || !engine::AtomicFile::exists(path)) {
        engine::Log::info(kNoLoadLine);
        return std::nullopt;
    }
    // The size cap is the format's own stream limit, so an oversized file is turned down before
    // any parsing.
    auto bytes = engine::AtomicFile::read(path, nrbf::format::Limits{}.maxStreamBytes);
    if (!bytes) return damaged(slot, "cannot be read or is too large");
    auto record = nrbf::NrbfReader().read(*bytes);
    if (!record) return damaged(slot, "is not a well-formed record");
    // Each slot reads only its own class: another slot's record is no record, and no fault.
    if (record->className() != ClassName(slot)) return std::nullopt;
    auto content = nrbf::SaveRecords::editorSlot(*record);
    // Four parts, for example, need 4 type codes and 12 floats in each of the other four arrays.
    if (!content) return damaged(slot, "does not hold five arrays with three values per part");
    if (!AllFinite(*content)) return damaged(slot, "holds values that are not finite numbers");
    return content;
}
