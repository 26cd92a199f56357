#pragma once
// The four fixed canvases of paint mode, one row each: the canvas size, the builder's template
// and class name, the save file's row, the entry button of the mode menu, the canvas's load,
// save and raster buttons with their handlers, and the camera's zoom-out limit. The 10 x 10
// canvas carries 2_2 in its names.
#include <array>
#include <string_view>

#include "paint/PaintFiles.h"

struct FixedCanvas {
    int side;
    std::string_view builderTemplate;  // "levelPaint2_2Generator"
    std::string_view builderClass;     // "LevelPain2_2Generator", for the log
    std::string_view fileKey;          // "2_2"
    std::string_view entryButton;      // "paint10_10PlayButton"
    std::string_view entryHandler;     // "Paint10_10PlayButton_isClicked"
    std::string_view loadButton;
    std::string_view loadHandler;
    std::string_view saveButton;
    std::string_view saveHandler;
    std::string_view rasterButton;
    std::string_view rasterHandler;
    int maxCamOffsetZ;

    const PaintFile& file() const { return *PaintFiles::Find(fileKey); }
};

class FixedCanvases {
public:
    static constexpr int kCount = 4;
    static const std::array<FixedCanvas, kCount>& Rows();
    // The row of a canvas side (10, 20, 30, 40), or none.
    static const FixedCanvas* OfSide(int side);
    static int IndexOf(const FixedCanvas& row) { return static_cast<int>(&row - Rows().data()); }
};
