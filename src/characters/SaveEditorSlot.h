#pragma once
// The savers of the ten editor slots, `SaveEditorSlot1` to `SaveEditorSlot10`: each has one
// save (`SaveEditorSlot01Stuff` ... `SaveEditorSlot10Stuff`), which writes the slot's file from
// the editor character, and one load (`LoadEditorSlot01Stuff` ... `LoadEditorSlot10Stuff`),
// which gives the slot's record or none. Only the slot's own names exist on each class.
#include <optional>
#include <string>
#include <utility>

#include "characters/EditorSlotData.h"
#include "characters/EditorSlotFile.h"
#include "platform/core/DebugCheck.h"
#include "platform/core/Log.h"

template <int N>
class EditorSlotSaver {
public:
    using Record = EditorSlotData<N>;

    // False (logged) when the file was left as it was.
    static bool Save(const PlayerEditorSlots& playerEditorGeneratorScript) {
        // Without a character there is nothing to save; an empty record would wipe the slot.
        if (!playerEditorGeneratorScript.localPlayer) {
            engine::Log::error("editor slot " + std::to_string(N) + ": there is no editor character; " +
                               EditorSlotFile::FileName(N) + " is left as it was");
            return false;
        }
        return EditorSlotFile::Save(N, Record(playerEditorGeneratorScript).Content());
    }
    static std::optional<Record> Load() {
        auto content = EditorSlotFile::Load(N);
        if (!content) return std::nullopt;
        return Record::FromContent(std::move(*content));
    }

    // Each slot's own names.
    static bool SaveEditorSlot01Stuff(const PlayerEditorSlots& editor) requires(N == 1) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot01Stuff() requires(N == 1) { return Load(); }
    static bool SaveEditorSlot02Stuff(const PlayerEditorSlots& editor) requires(N == 2) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot02Stuff() requires(N == 2) { return Load(); }
    static bool SaveEditorSlot03Stuff(const PlayerEditorSlots& editor) requires(N == 3) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot03Stuff() requires(N == 3) { return Load(); }
    static bool SaveEditorSlot04Stuff(const PlayerEditorSlots& editor) requires(N == 4) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot04Stuff() requires(N == 4) { return Load(); }
    static bool SaveEditorSlot05Stuff(const PlayerEditorSlots& editor) requires(N == 5) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot05Stuff() requires(N == 5) { return Load(); }
    static bool SaveEditorSlot06Stuff(const PlayerEditorSlots& editor) requires(N == 6) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot06Stuff() requires(N == 6) { return Load(); }
    static bool SaveEditorSlot07Stuff(const PlayerEditorSlots& editor) requires(N == 7) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot07Stuff() requires(N == 7) { return Load(); }
    static bool SaveEditorSlot08Stuff(const PlayerEditorSlots& editor) requires(N == 8) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot08Stuff() requires(N == 8) { return Load(); }
    static bool SaveEditorSlot09Stuff(const PlayerEditorSlots& editor) requires(N == 9) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot09Stuff() requires(N == 9) { return Load(); }
    static bool SaveEditorSlot10Stuff(const PlayerEditorSlots& editor) requires(N == 10) { return Save(editor); }
    static std::optional<Record> LoadEditorSlot10Stuff() requires(N == 10) { return Load(); }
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

inline constexpr int kEditorSlotCount = 10;

// Runs `run.template operator()<N>()` for the editor slot N = `slot` (1 to 10); nothing for any
// other number.
template <class Run>
void ForEditorSlot(int slot, Run&& run) {
    CUBILOOM_CHECK(slot >= 1 && slot <= kEditorSlotCount, "an editor slot outside 1 to 10");
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (void)((slot == I + 1 ? (run.template operator()<I + 1>(), true) : false) || ...);
    }
    (std::make_integer_sequence<int, kEditorSlotCount>{});
}
