#include "player/RotateXScript.h"

#include "player/DecorRotation.h"

// The scene's value is overwritten: every rotator starts from the same turn.
void RotateXScript::start() { x = kStart; }

void RotateXScript::fixedUpdate() { decor::TurnStep(transform(), x, kStart, kLowerLimit, 0); }
