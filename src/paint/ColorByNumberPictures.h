#pragma once
// The seven colour-by-number pictures, one row each: the number of cells, the camera's zoom-out
// limit and the number of colour buttons, and the names that carry the picture's number (the
// builder class, the chooser's entry button and its handler, the template, the save and load
// buttons, the load handler, the colour buttons' panel).
//
// Each picture's cells come from content/paint/pictures/pictureK.json: a grid of one character
// per cell (1 to 9, then A to F for 10 to 15: the cell's number) and the face colours of the
// picture's colour buttons, button j for number j. The template lays the grid out flat, one cell
// per world unit, the grid's first line farthest up the screen (largest z), centred on the point
// where a fallen character comes back. A cell's child index is its place in reading order (line
// by line, each from the left): that is the order of the picture's save record, frozen once saved.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paint/PaintFiles.h"
#include "platform/core/Math.h"

struct PictureGrid {
    int width = 0;
    int height = 0;
    // Numbers 1 to 15 in reading order.
    std::vector<int> numbers;
    // The colour buttons' faces, button j (from 1) at j - 1.
    std::vector<engine::Color> buttons;
    // A cell's place in the world.
    engine::Vec3 CellPosition(size_t index, float y) const;
};

struct ColorByNumberPicture {
    int number;  // 1 to 7
    int cells;
    int maxCamOffsetZ;
    int buttons;

    std::string builderClass() const;        // "LevelPaintColorByNumber001GeneratorScript"
    std::string entryButton() const;         // "paintColorByNumber001Button"
    std::string entryHandler() const;        // "PaintColorByNumber001Button_isClicked"
    std::string templateName() const;        // "levelPaintColorByNumber001Generator"
    std::string fileKey() const;             // "CBN_1"
    std::string loadButton() const;          // "loadPaintCBN_1Button"
    std::string loadHandler() const;         // "LoadPaintCBN_1Button_isClicked"
    std::string paletteName() const;         // "colorByNumber001Palette"
    std::string colourButton(int j) const;   // "colorByNumber001_01"
    std::string colourHandler(int j) const;  // "ColorByNumber001_01_isClicked"
    const PaintFile& file() const { return *PaintFiles::Find(fileKey()); }
    // The picture's grid from the content folder; none (logged once) when it is missing or faulty.
    const std::optional<PictureGrid>& grid() const;
};

class ColorByNumberPictures {
public:
    static constexpr int kCount = 7;
    static constexpr int kMaxNumber = 15;
    static const std::array<ColorByNumberPicture, kCount>& Rows();
    // The row of picture 1 to 7, or none.
    static const ColorByNumberPicture* Of(int number);
    // Reads a picture file against its row: lines of one width, one known character per cell,
    // exactly the row's number of cells and buttons, every number a button of the picture,
    // channels 0 to 1, no face white and no two faces alike. Each fault found is added to
    // `problems`; a file with a fault gives none.
    static std::optional<PictureGrid> Parse(const ColorByNumberPicture& row, std::string_view text,
                                            std::vector<std::string>& problems);
};
