#pragma once
// The cell of a free canvas: a flat sprite with a collider, tagged "2DColorableSprite". The
// character's landing rule reads and writes `touched` (through PaintCellLink): true while the
// cell holds a painted colour, false while it is blank (white).
#include "platform/core/Behaviour.h"
#include "player/PaintCellLink.h"

class Colorable2DSpriteScript : public engine::Behaviour<Colorable2DSpriteScript>, public PaintCellLink {};
