#include "player/RotateZScript.h"

#include "player/DecorRotation.h"

// The scene's value is overwritten: every rotator starts from the same turn.
void RotateZScript::start() { z = kStart; }

void RotateZScript::fixedUpdate() { decor::TurnStep(transform(), z, kStart, kLowerLimit, 2); }
