#pragma once
// The saved-character loaders of the ten editor slots, shared by every holder of a character:
// their method names (`LoadSlot01_Cylinder_Player100` ... `LoadSlot10_Player109`, one row per
// slot) and the one load that adds a slot's saved parts to a character.
#include <array>
#include <string_view>

#include "characters/CharacterFields.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class PartCatalogue;

namespace SavedSlotParts {

// Slot k (1 to 10) at index k - 1.
inline constexpr std::array<std::string_view, CharacterFields::kEditorSlots> kLoaderNames = {
    "LoadSlot01_Cylinder_Player100", "LoadSlot02_Player101", "LoadSlot03_Player102", "LoadSlot04_Player103",
    "LoadSlot05_Player104",          "LoadSlot06_Player105", "LoadSlot07_Player106", "LoadSlot08_Player107",
    "LoadSlot09_Player108",          "LoadSlot10_Player109",
};

// Adds the parts saved in editor slot 1 to 10 to `body` with their colliders switched off;
// nothing when the slot has no record. `who` names the caller in the log line of a missing body.
void Load(int slot, engine::World* world, engine::GameObject* body, const PartCatalogue& catalogue,
          std::string_view who);

// The slot whose body field is the very template `chosen` (templates, not ids, are compared);
// 0 for none. `choose` is asked afresh before each slot, as the choice reads the stored id.
template <class Choose>
int SlotOfChoice(const CharacterFields& fields, Choose&& choose) {
    for (int slot = 1; slot <= CharacterFields::kEditorSlots; ++slot) {
        const engine::GameObject* chosen = choose();
        if (chosen && chosen == (fields.*CharacterFields::SlotBody(slot)).get()) return slot;
    }
    return 0;
}

}  // namespace SavedSlotParts
