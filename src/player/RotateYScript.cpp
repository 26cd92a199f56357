#include "player/RotateYScript.h"

#include "player/DecorRotation.h"

// The scene's value is overwritten: every rotator starts from the same turn.
void RotateYScript::start() { y = kStart; }

void RotateYScript::fixedUpdate() { decor::TurnStep(transform(), y, kStart, kLowerLimit, 1); }
