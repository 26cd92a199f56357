#include "player/ColourMaterialSet.h"

#include "player/PlayerInteraction.h"

ColourMaterialSet::MaterialRef ColourMaterialSet::Filled(int colour) const {
    if (colour < 1 || colour > 8) return nullptr;
    return filled[static_cast<size_t>(colour - 1)];
}

ColourMaterialSet::MaterialRef ColourMaterialSet::Unfilled(int colour) const {
    if (colour < 1 || colour > 8) return nullptr;
    return unfilled[static_cast<size_t>(colour - 1)];
}

void ColourMaterialSet::ApplyTo(PlayerInteraction& player) const {
    player.startColor = startColor;
    player.deleteColorFilled = deleteColorFilled;
    player.redFilled = Filled(1);
    player.greenFilled = Filled(2);
    player.blueFilled = Filled(3);
    player.orangeFilled = Filled(4);
    player.pinkFilled = Filled(5);
    player.yellowFilled = Filled(6);
    player.tourquoisFilled = Filled(7);
    player.violetFilled = Filled(8);
}
