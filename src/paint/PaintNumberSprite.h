#pragma once
// The number of an unpainted picture cell: while it is live its cell shows the number on white.
// It draws nothing itself: the picture's PaintCellSurface draws it with the other cells, as a
// square of `side` in this object's x-y plane, facing its -z (up), that shows the part `uv0` to
// `uv1` of the surface's picture (only its inked part sampled, the rest plain white).
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class PaintNumberSprite : public engine::Behaviour<PaintNumberSprite> {
public:
    engine::Vec2 uv0{0, 0}, uv1{1, 1};
    float side = 1;
    // Where the number's ink lies in the square, in sides from its middle (y up): the picture is
    // white around it, out to the surface's frame.
    engine::Vec2 ink0{-0.5f, -0.5f}, ink1{0.5f, 0.5f};
};
