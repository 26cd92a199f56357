#pragma once
// The shared looks of the colour state: the character without a colour and with the eraser, and
// the filled and unfilled look of each of the eight colours (fixed colour order). One set sits on
// a template of the asset registry; characters, cubes and blasts take their materials from it.
#include <array>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

class PlayerInteraction;

class ColourMaterialSet : public engine::Behaviour<ColourMaterialSet> {
public:
    using MaterialRef = std::shared_ptr<engine::Material>;

    MaterialRef startColor;
    MaterialRef deleteColorFilled;
    // Colours 1 (red) to 8 (violet) at indices 0 to 7.
    std::array<MaterialRef, 8> filled;
    std::array<MaterialRef, 8> unfilled;

    // The materials of colour 1 to 8; none for any other number.
    MaterialRef Filled(int colour) const;
    MaterialRef Unfilled(int colour) const;

    // Puts the start, eraser and filled materials on a character's colour state.
    void ApplyTo(PlayerInteraction& player) const;
};
