/*
 * Keeps the table that ties each canvas side to its template, file key, button names and camera
 * limit, and finds a row by its side. The table is built on the first call and then lives until
 * the program ends, so callers may hold on to references and pointers to its rows.
 */
#include "paint/FixedCanvases.h"

const std::array<FixedCanvas, FixedCanvases::kCount>& FixedCanvases::Rows() {
    static const std::array<FixedCanvas, kCount> rows = {{
        {10, "levelPaint2_2Generator", "LevelPain2_2Generator", "2_2", "paint10_10PlayButton",
         "Paint10_10PlayButton_isClicked", "loadPaint2_2Button", "LoadPaint2_2Button_isClicked", "savePaint2_2Button",
         "SavePaint2_2Button_isClicked", "raster10OnOffButton", "Raster10OnOffButton_isClicked", 31},
        {20, "levelPaint20_20Generator", "LevelPaint20_20Generator", "20_20", "paint20_20PlayButton",
         "Paint20_20PlayButton_isClicked", "loadPaint20_20Button", "LoadPaint20_20Button_isClicked",
         "savePaint20_20Button", "SavePaint20_20Button_isClicked", "raster20OnOffButton",
         "Raster20OnOffButton_isClicked", 51},
        {30, "levelPaint30_30Generator", "LevelPaint30_30Generator", "30_30", "paint30_30PlayButton",
         "Paint30_30PlayButton_isClicked", "loadPaint30_30Button", "LoadPaint30_30Button_isClicked",
         "savePaint30_30Button", "SavePaint30_30Button_isClicked", "raster30OnOffButton",
         "Raster30OnOffButton_isClicked", 71},
        {40, "levelPaint40_40Generator", "LevelPaint40_40Generator", "40_40", "paint40_40PlayButton",
         "Paint40_40PlayButton_isClicked", "loadPaint40_40Button", "LoadPaint40_40Button_isClicked",
         "savePaint40_40Button", "SavePaint40_40Button_isClicked", "raster40OnOffButton",
         "Raster40OnOffButton_isClicked", 91},
    }};
    return rows;
}

// Sides must match exactly: 30 gives the third row, 25 gives null. The pointer leads into the
// table itself, not to a copy, which is what lets IndexOf turn it back into an index.
const FixedCanvas* FixedCanvases::OfSide(int side) {
    for (const FixedCanvas& row : Rows())
        if (row.side == side) return &row;
    return nullptr;
}
