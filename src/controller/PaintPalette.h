#pragma once
// The 48 fixed colours of paint mode on four pages of twelve, read once from
// content/paint/palette.json. A colour's code is (page - 1) x 12 + index; its button, the
// controller's handler and the character's handler carry the page and the index in their names
// (`colorPaint2_7`, `ColorPaint2_7_isClicked`, `ColorPaint2_7Button_isClicked`).
//
// The values are single-precision numbers as the file writes them, alpha 1; a painted cell and
// the paint files hold exactly these values.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

struct PaletteColour {
    int page = 0;   // 1 to 4
    int index = 0;  // 1 to 12
    engine::Color rgb;

    int code() const;
    std::string button() const;         // "colorPaint1_1"
    std::string handler() const;        // "ColorPaint1_1_isClicked"
    std::string playerHandler() const;  // "ColorPaint1_1Button_isClicked"
};

class PaintPalette {
public:
    static constexpr int kPages = 4;
    static constexpr int kPerPage = 12;
    static constexpr int kColours = kPages * kPerPage;

    // The shipped palette in code order; empty (logged) when its file is missing or faulty.
    static const std::vector<PaletteColour>& Colours();
    // The colour of code 1 to 48, or none.
    static const PaletteColour* OfCode(int code);

    // Reads a palette file: every page and index exactly once, channels 0 to 1. Each fault
    // found is added to `problems`; a file with a fault gives no colours.
    static std::vector<PaletteColour> Parse(std::string_view text, std::vector<std::string>& problems);

    // The pages' panels and their page buttons: "colorPalette01", "nextPaletteButton01",
    // "previousPaletteButton01" ... for page 1 to 4.
    static std::string PageName(int page);
    static std::string NextButton(int page);
    static std::string PreviousButton(int page);
    // The page that Next and Previous show from `page`; the pages wrap around.
    static int NextPage(int page) { return page % kPages + 1; }
    static int PreviousPage(int page) { return (page + kPages - 2) % kPages + 1; }
};
