#pragma once
// The filled look of each of the eight colours, under their own names, as the character's colour
// state and the colour blast carry them; indexed by colour through `operator[]`.
#include <memory>

#include "controller/GameColours.h"
#include "platform/render/Material.h"

struct FilledMaterials {
    using MaterialRef = std::shared_ptr<engine::Material>;

    MaterialRef redFilled;
    MaterialRef greenFilled;
    MaterialRef blueFilled;
    MaterialRef orangeFilled;
    MaterialRef pinkFilled;
    MaterialRef yellowFilled;
    MaterialRef tourquoisFilled;
    MaterialRef violetFilled;

    MaterialRef& operator[](GameColour c);
    const MaterialRef& operator[](GameColour c) const;
    // The filled material of colour code 1 to 8; none for any other code.
    MaterialRef FilledMaterial(int code) const;
    // All eight from a set indexed by colour.
    void AssignFilled(const ColourArray<MaterialRef>& filled);
};
