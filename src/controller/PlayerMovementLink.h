#pragma once
// The character's hop movement (`PlayerMovement`) as the controller sees it: a component that is
// switched on and off. The player code derives its component from this.
#include "platform/core/Component.h"

class PlayerMovementLink : public engine::Component {};
