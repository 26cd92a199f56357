#pragma once
// The character's campaign movement (`PlayerLevelMovement`) as the controller sees it: a component
// that is switched on and off. The player code derives its component from this.
#include "platform/core/Component.h"

class PlayerLevelMovementLink : public engine::Component {};
