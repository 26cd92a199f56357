#pragma once
// The savers of the ten editor slots, `SaveEditorSlot1` to `SaveEditorSlot10`: each has one
// save (`SaveEditorSlot01Stuff` ... `SaveEditorSlot10Stuff`), which writes the slot's file from
// the editor character, and one load (`LoadEditorSlot01Stuff` ... `LoadEditorSlot10Stuff`),
// which gives the slot's record or none. Only the slot's own names exist on each class.
#include <optional>
#include <string>

#include "characters/EditorSlotData.h"
#include "characters/EditorSlotFile.h"
#include "platform/core/Log.h"

template <int N>
class EditorSlotSaver {
public:
    using Record = EditorSlotData<N>;

    static void Save(const PlayerEditorSlots& playerEditorGeneratorScript) {
        // Without a character there is nothing to save; an empty record would wipe the slot.
        if (!playerEditorGeneratorScript.localPlayer) {
            engine::Log::error("editor slot " + std::to_string(N) + ": there is no editor character; " +
                               EditorSlotFile::FileName(N) + " is left as it was");
            return;
        }
        EditorSlotFile::Save(N, Record(playerEditorGeneratorScript).Content());
    }
    static std::optional<Record> Load() {
        auto content = EditorSlotFile::Load(N);
        if (!content) return std::nullopt;
        return Record::FromContent(std::move(*content));
    }

#define CUBILOOM_SLOT_NAMES(n, nn)                                                          \
    static void SaveEditorSlot##nn##Stuff(const PlayerEditorSlots& playerEditorGeneratorScript) \
        requires(N == n)                                                                    \
    {                                                                                       \
        Save(playerEditorGeneratorScript);                                                  \
    }                                                                                       \
    static std::optional<Record> LoadEditorSlot##nn##Stuff()                                \
        requires(N == n)                                                                    \
    {                                                                                       \
        return Load();                                                                      \
    }
    CUBILOOM_SLOT_NAMES(1, 01)
    CUBILOOM_SLOT_NAMES(2, 02)
    CUBILOOM_SLOT_NAMES(3, 03)
    CUBILOOM_SLOT_NAMES(4, 04)
    CUBILOOM_SLOT_NAMES(5, 05)
    CUBILOOM_SLOT_NAMES(6, 06)
    CUBILOOM_SLOT_NAMES(7, 07)
    CUBILOOM_SLOT_NAMES(8, 08)
    CUBILOOM_SLOT_NAMES(9, 09)
    CUBILOOM_SLOT_NAMES(10, 10)
#undef CUBILOOM_SLOT_NAMES
};

using SaveEditorSlot1 = EditorSlotSaver<1>;
using SaveEditorSlot2 = EditorSlotSaver<2>;
using SaveEditorSlot3 = EditorSlotSaver<3>;
using SaveEditorSlot4 = EditorSlotSaver<4>;
using SaveEditorSlot5 = EditorSlotSaver<5>;
using SaveEditorSlot6 = EditorSlotSaver<6>;
using SaveEditorSlot7 = EditorSlotSaver<7>;
using SaveEditorSlot8 = EditorSlotSaver<8>;
using SaveEditorSlot9 = EditorSlotSaver<9>;
using SaveEditorSlot10 = EditorSlotSaver<10>;
