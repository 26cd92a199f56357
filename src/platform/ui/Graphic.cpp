/*
 * Multiplies colour by tint per channel, alpha included, without clamping.
 */
#include "platform/ui/Graphic.h"

namespace engine {

Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

}  // namespace engine
