#pragma once
// Draws the cells of a paint surface (the children of its object) as a few meshes, two a block of
// 8 x 8 cells (the paint, a white ground and the frame's lines in flat colours; the numbers' ink
// from one picture, sampled only where the ink is), in place of one instance a cell: a cell shows its
// paint while its own sprite is live, else its number while its number (PaintNumberSprite on its
// first child) is. The cells lie flat (facing up, one unit apart) on the surface's x-z plane.
// The cells keep their sprites and numbers as state for the rules; the sprites are drawn by
// their owner, and the numbers are data. A block is built again only when one of its cells
// shows something else, and a drawn frame looks only at the cells of the blocks in view. Cells
// stay where they are laid; when cells come or go the surface gathers them again.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/DrawableComponent.h"
#include "platform/render/Draw2D.h"

namespace engine {
class GameObject;
class Mesh;
class SpriteRenderer;
}  // namespace engine
class PaintNumberSprite;

class PaintCellSurface : public engine::Behaviour<PaintCellSurface, engine::DrawableComponent> {
public:
    static constexpr int kBlockCells = 8;  // a block's side, in cells

    // The picture every number of the surface shows a part of.
    std::shared_ptr<const engine::PixelImage> picture;
    // A line of this width (of a cell's side) round each cell that shows its number, drawn as
    // strips along the grid's lines under the cells (a painted cell covers its part of them),
    // the number's white inside it; 0 for none.
    float frame = 0;
    engine::Color frameColour;

    PaintCellSurface() = default;
    // A copy (the template's instance) finds its own cells.
    PaintCellSurface(const PaintCellSurface& o)
        : Behaviour(o), picture(o.picture), frame(o.frame), frameColour(o.frameColour) {}

    void collect(engine::RenderFrame& frame, engine::RenderStats& stats) override;

    // Meshes built again since the surface was made (for tests: a frame that changes nothing
    // builds none).
    int rebuilds() const { return rebuilds_; }

private:
    struct Shown {
        bool number = false;  // shown on white
        bool painted = false;
        engine::Color paint;
        bool operator==(const Shown&) const = default;
    };
    struct Cell {
        engine::Ref<engine::SpriteRenderer> sprite;
        engine::Ref<PaintNumberSprite> number;
        Shown shown;
    };
    struct Block {
        std::vector<size_t> cells;
        engine::Vec3 lo, hi;  // the cells' middles, in the surface's space
        std::shared_ptr<const engine::Mesh> paint, numbers;
        bool built = false;
    };
    Shown showing(Cell& c);
    void gather();
    void build(Block& b);
    bool inView(const engine::RenderFrame& frame, const engine::Mat4& model, const Block& b) const;

    std::vector<Cell> cells_;
    std::vector<Block> blocks_;
    int gatheredChildren_ = -1;
    int rebuilds_ = 0;
};
