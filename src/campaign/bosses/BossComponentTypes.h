#pragma once
// The rows of the level files' component table that the bosses bring: the boss components, their
// part components and the engine components their templates carry (animation player, navigation
// agent, decor spinner).
#include "campaign/LevelComponentRegistry.h"

namespace levels {

ComponentTable BossComponentTypes();

}  // namespace levels
