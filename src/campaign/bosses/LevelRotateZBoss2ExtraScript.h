#pragma once
// The tank's second rotator on each of its wheels: the same spinner as `LevelRotateZScript`, a
// kind of its own so that the tank can turn its wheels one way while it drives towards +x and
// the other way towards -x.
#include "campaign/obstacles/LevelRotateZScript.h"
#include "platform/core/Behaviour.h"

class LevelRotateZBoss2ExtraScript : public engine::Behaviour<LevelRotateZBoss2ExtraScript, LevelRotateZScript> {};
