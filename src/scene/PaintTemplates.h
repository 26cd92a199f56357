#pragma once
// Paint mode's templates, registered at the first paint entry of a run (after the characters):
// - "paintCell": the cell of a free canvas, tagged "2DColorableSprite", with
//   `Colorable2DSpriteScript`: a white sprite of its whole square and a unit box collider whose
//   top is the sprite;
// - "levelRasterHorizontal", "levelRasterVertical": a flat grey strip of unit size in its own
//   x-z plane, so a line scaled (0.05, 1, L) is 0.05 wide and L long along its z axis; the strip
//   is drawn just above the cells (the camera looks down on them from above), the line's object
//   stands where the canvas rule puts it;
// - the four fixed canvases' builders "levelPaint2_2Generator" ... "levelPaint40_40Generator",
//   each with the start surface under the character's start point (a tile level with the cells
//   at x = 0, z = 0) and a pale table far below the canvas, around it;
// - the big canvas's builder "levelPaintX_XGenerator", alike, with a table for the largest canvas.
#include <array>

#include "paint/ColorByNumberPictures.h"
#include "paint/FixedCanvases.h"

class PaintScreens;

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace scene {

// The drawn part of a cell's square: all of it, so a painting without its raster is seamless.
inline constexpr float kPaintCellFace = 1.0f;

struct PaintTemplates {
    // The fixed canvases' builders in the rows' order.
    std::array<engine::GameObject*, FixedCanvases::kCount> fixed{};
    engine::GameObject* bigCanvas = nullptr;
};
PaintTemplates registerPaintTemplates(engine::AssetRegistry& assets);
// A colour-by-number picture's template "levelPaintColorByNumber001Generator" ..., made from its
// grid at the first call of a run: the picture's cells (tagged "2DColorableNumberSprite", with
// `ColorableNumberSpriteScript` and the number sprites "sprite2D01" ... "sprite2D15") as its first
// children in the grid's reading order (a number sprite lies on a white cell of its own), then
// the table far below.
// None when the picture's grid is missing or faulty.
const engine::GameObject* registerPictureTemplate(engine::AssetRegistry& assets, const ColorByNumberPicture& row);

// The paint screens, into `holder`: a full-screen node that the game scene keeps for them in the
// canvas's drawing order (PaintScreen.cpp).
void buildPaintScreens(engine::GameObject& holder);
// At the first paint entry of a load: the screens built into `holder`, their references bound,
// the templates registered and the builders' templates handed to `screens`.
void bindPaintScreens(PaintScreens& screens, engine::AssetRegistry& assets, engine::GameObject& holder);

}  // namespace scene
