/*
 * Resolves colour codes to shared materials by way of the colour table, so a code without a row
 * gives null instead of indexing the arrays, and hands the character its share of the set.
 */
#include "player/ColourMaterialSet.h"

#include "player/PlayerInteraction.h"

ColourMaterialSet::MaterialRef ColourMaterialSet::Filled(int colour) const {
    const GameColourRow* row = rowOfCode(colour);
    return row ? filled[row->colour] : nullptr;
}

ColourMaterialSet::MaterialRef ColourMaterialSet::Unfilled(int colour) const {
    const GameColourRow* row = rowOfCode(colour);
    return row ? unfilled[row->colour] : nullptr;
}

void ColourMaterialSet::ApplyTo(PlayerInteraction& player) const {
    player.startColor = startColor;
    player.deleteColorFilled = deleteColorFilled;
    player.AssignFilled(filled);
}
