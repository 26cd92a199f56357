/*
 * Turns the slot number into a compile-time one, loads that slot's record and hands it to
 * SlotRebuild.
 */
#include "characters/SavedSlotParts.h"

#include <string>

#include "characters/SaveEditorSlot.h"
#include "characters/SlotRebuild.h"
#include "platform/core/Log.h"

namespace SavedSlotParts {

void Load(int slot, engine::World* world, engine::GameObject* body, const PartCatalogue& catalogue,
          std::string_view who) {
    ForEditorSlot(slot, [&]<int N>() {
        const auto record = EditorSlotSaver<N>::Load();
        // This test comes before the body test, so an empty slot stays silent even when there is
        // no body.
        if (!record) return;
        if (!body || !world) {
            engine::Log::error(std::string(who) + ": there is no character for the parts of editor slot " +
                               std::to_string(N));
            return;
        }
        SlotRebuild::AddParts(*world, *record, *body, catalogue, SlotRebuild::Colliders::SwitchOff);
    });
}

}  // namespace SavedSlotParts
