/*
 * Lets eight separately named material fields be used like an array: a table of member pointers
 * maps a colour to its field, and the lookups and bulk assignment go through it.
 */
#include "player/FilledMaterials.h"

namespace {

using Field = FilledMaterials::MaterialRef FilledMaterials::*;

// The entries must stay in the order of the colour index, or a colour would silently get another's
// material.
constexpr ColourArray<Field> kFields = {{
    &FilledMaterials::redFilled,
    &FilledMaterials::greenFilled,
    &FilledMaterials::blueFilled,
    &FilledMaterials::orangeFilled,
    &FilledMaterials::pinkFilled,
    &FilledMaterials::yellowFilled,
    &FilledMaterials::tourquoisFilled,
    &FilledMaterials::violetFilled,
}};

}  // namespace

FilledMaterials::MaterialRef& FilledMaterials::operator[](GameColour c) { return this->*kFields[c]; }

const FilledMaterials::MaterialRef& FilledMaterials::operator[](GameColour c) const { return this->*kFields[c]; }

FilledMaterials::MaterialRef FilledMaterials::FilledMaterial(int code) const {
    const GameColourRow* row = rowOfCode(code);
    return row ? (*this)[row->colour] : nullptr;
}

void FilledMaterials::AssignFilled(const ColourArray<MaterialRef>& filled) {
    for (const GameColourRow& row : kGameColourTable) (*this)[row.colour] = filled[row.colour];
}
