#pragma once
// The state of a paint cell (`Colorable2DSpriteScript`, `ColorableNumberSpriteScript`) that the
// paint rule reads and writes: whether the cell is painted. The cell components derive from it.
class PaintCellLink {
public:
    virtual ~PaintCellLink() = default;
    bool touched = false;
};
