#pragma once
// The shared looks of the colour state: the character without a colour and with the eraser, and
// the filled and unfilled look of each of the eight colours (fixed colour order). One set sits on
// a template of the asset registry; characters, cubes and blasts take their materials from it.
#include <memory>

#include "controller/GameColours.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

class PlayerInteraction;

class ColourMaterialSet : public engine::Behaviour<ColourMaterialSet> {
public:
    using MaterialRef = std::shared_ptr<engine::Material>;

    MaterialRef startColor;
    MaterialRef deleteColorFilled;
    ColourArray<MaterialRef> filled;
    ColourArray<MaterialRef> unfilled;

    // The materials of colour 1 to 8; none for any other number.
    MaterialRef Filled(int colour) const;
    MaterialRef Unfilled(int colour) const;

    // Puts the start, eraser and filled materials on a character's colour state.
    void ApplyTo(PlayerInteraction& player) const;
};
