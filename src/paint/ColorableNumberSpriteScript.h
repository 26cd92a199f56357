#pragma once
// The cell of a colour-by-number picture, tagged "2DColorableNumberSprite": a flat sprite with a
// collider and its number from 1 to 15. When it starts it puts the sprite of its number in as
// its first child and switches its own sprite off, so an unpainted cell shows its number; the
// character's landing rule (through PaintCellLink) hides the number and shows the paint colour,
// and the eraser brings the number back.
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "player/PaintCellLink.h"

namespace engine {
class GameObject;
}

class ColorableNumberSpriteScript : public engine::Behaviour<ColorableNumberSpriteScript>, public PaintCellLink {
public:
    static constexpr int kNumbers = 15;
    int colorNumber = 0;
    // `sprite2D01` to `sprite2D15`: the number sprites' templates.
    std::array<engine::Ref<engine::GameObject>, kNumbers> numberSprites;

    // A number outside 1 to 15 gives the cell no number, and its sprite stays on.
    void start() override;
};
