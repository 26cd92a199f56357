/*
 * Keeps the table of numbered pictures, derives the names of their buttons, handlers, templates
 * and files from the number, and reads their cell grids from JSON. grid() loads a picture on first
 * use and passes the text to Parse, which checks it against the picture's table row. A grid comes
 * back only if the whole file passed; otherwise the problems are logged and the picture has none.
 */
#include "paint/ColorByNumberPictures.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

using Json = nlohmann::json;

namespace {

// Pads to three places: 7 gives 007, 42 gives 042.
std::string threeDigits(int n) { return (n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n); }
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// One character holds one button number: '1' to '9' are 1 to 9, 'A' to 'F' are 10 to 15.
// Everything else, '0' and small letters included, gives 0, which Parse reports. A picture can
// therefore use at most 15 buttons.
int numberOf(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace

engine::Vec3 PictureGrid::CellPosition(size_t index, float y) const {
    const int column = static_cast<int>(index % static_cast<size_t>(width));
    const int line = static_cast<int>(index / static_cast<size_t>(width));
    return {static_cast<float>(column - width / 2), y, static_cast<float>(height - 1 - line - height / 2)};
}

std::string ColorByNumberPicture::builderClass() const {
    return "LevelPaintColorByNumber" + threeDigits(number) + "GeneratorScript";
}
std::string ColorByNumberPicture::entryButton() const { return "paintColorByNumber" + threeDigits(number) + "Button"; }
std::string ColorByNumberPicture::entryHandler() const {
    return "PaintColorByNumber" + threeDigits(number) + "Button_isClicked";
}
std::string ColorByNumberPicture::templateName() const {
    return "levelPaintColorByNumber" + threeDigits(number) + "Generator";
}
// The number is not padded here, unlike in the other names: picture 7 gives CBN_7, and the load
// button and handler follow it.
std::string ColorByNumberPicture::fileKey() const { return "CBN_" + std::to_string(number); }
std::string ColorByNumberPicture::loadButton() const { return "loadPaint" + fileKey() + "Button"; }
std::string ColorByNumberPicture::loadHandler() const { return "LoadPaint" + fileKey() + "Button_isClicked"; }
std::string ColorByNumberPicture::paletteName() const { return "colorByNumber" + threeDigits(number) + "Palette"; }
// Picture 3 with j 4 gives colorByNumber003_04.
std::string ColorByNumberPicture::colourButton(int j) const {
    return "colorByNumber" + threeDigits(number) + "_" + twoDigits(j);
}
std::string ColorByNumberPicture::colourHandler(int j) const {
    return "ColorByNumber" + threeDigits(number) + "_" + twoDigits(j) + "_isClicked";
}

const std::optional<PictureGrid>& ColorByNumberPicture::grid() const {
    // The outer optional tells whether the file has been tried, the inner one whether it gave a
    // grid. A failed read is kept too, so a bad file is read and logged once. The index is not
    // checked, so the number must lie within 1 to kCount.
    static std::array<std::optional<std::optional<PictureGrid>>, ColorByNumberPictures::kCount> read;
    auto& slot = read[static_cast<size_t>(number - 1)];
    if (!slot) {
        const std::string path = "paint/pictures/picture" + std::to_string(number) + ".json";
        std::vector<std::string> problems;
        std::optional<PictureGrid> grid;
        if (auto text = engine::TextAssets::read(path))
            grid = ColorByNumberPictures::Parse(*this, *text, problems);
        else
            problems.push_back(path + ": missing from the content folder");
        for (const std::string& p : problems) engine::Log::error("paint pictures: " + p);
        slot = std::move(grid);
    }
    return *slot;
}

// Of looks up number - 1, so the rows must stand in order of their numbers, from 1 and without
// gaps.
const std::array<ColorByNumberPicture, ColorByNumberPictures::kCount>& ColorByNumberPictures::Rows() {
    static const std::array<ColorByNumberPicture, kCount> rows = {{
        {1, 280, 91, 5},
        {2, 868, 91, 10},
        {3, 1890, 120, 9},
        {4, 2500, 120, 13},
        {5, 5183, 170, 13},
        {6, 4757, 170, 14},
        {7, 2009, 170, 11},
    }};
    return rows;
}

const ColorByNumberPicture* ColorByNumberPictures::Of(int number) {
    if (number < 1 || number > kCount) return nullptr;
    return &Rows()[static_cast<size_t>(number - 1)];
}

std::optional<PictureGrid> ColorByNumberPictures::Parse(const ColorByNumberPicture& row, std::string_view text,
                                                        std::vector<std::string>& problems) {
    const std::string name = "picture" + std::to_string(row.number) + ".json";
    // The caller's list may already hold entries; only those added after this point decide the
    // result.
    const size_t before = problems.size();
    // The last argument turns exceptions off: broken text gives a discarded value, which fails the
    // is_object test below.
    const Json doc = Json::parse(text, nullptr, false);
    // Without both arrays nothing further can be checked, so this ends the parse at once. Later
    // problems are collected instead, and one read reports them all.
    if (!doc.is_object() || !doc.contains("grid") || !doc["grid"].is_array() || !doc.contains("buttons") ||
        !doc["buttons"].is_array()) {
        problems.push_back(name + ": not an object with a grid and buttons");
        return std::nullopt;
    }
    if (!doc.contains("picture") || doc["picture"] != row.number)
        problems.push_back(name + ": does not name picture " + std::to_string(row.number));
    PictureGrid grid;
    for (const Json& face : doc["buttons"]) {
        bool ok = face.is_array() && face.size() == 3;
        for (size_t c = 0; ok && c < 3; ++c) ok = face[c].is_number() && face[c] >= 0.0 && face[c] <= 1.0;
        if (!ok) {
            problems.push_back(name + ": button " + std::to_string(grid.buttons.size() + 1) +
                               " is not three channels of 0 to 1");
            // White stands in for the bad face so that the buttons after it keep their numbers in
            // the messages.
            grid.buttons.push_back(engine::Color::white());
            continue;
        }
        const engine::Color colour{face[0].get<float>(), face[1].get<float>(), face[2].get<float>(), 1};
        const std::string button = name + ": button " + std::to_string(grid.buttons.size() + 1);
        // A cell stored white loads as unpainted, so a white face would undo the child's work.
        if (colour == engine::Color::white()) problems.push_back(button + " is white, the colour of an unpainted cell");
        for (size_t other = 0; other < grid.buttons.size(); ++other)
            if (grid.buttons[other] == colour)
                problems.push_back(button + " has the colour of button " + std::to_string(other + 1));
        grid.buttons.push_back(colour);
    }
    if (static_cast<int>(grid.buttons.size()) != row.buttons)
        problems.push_back(name + ": " + std::to_string(grid.buttons.size()) + " buttons, not " +
                           std::to_string(row.buttons));
    const Json& lines = doc["grid"];
    grid.height = static_cast<int>(lines.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        if (!lines[l].is_string()) {
            problems.push_back(name + ": line " + std::to_string(l + 1) + " is not text");
            continue;
        }
        const std::string& line = lines[l].get_ref<const std::string&>();
        // The first line sets the width that the others must match.
        if (l == 0) grid.width = static_cast<int>(line.size());
        if (static_cast<int>(line.size()) != grid.width) {
            problems.push_back(name + ": line " + std::to_string(l + 1) + " is not " + std::to_string(grid.width) +
                               " cells wide");
            continue;
        }
        for (size_t c = 0; c < line.size(); ++c) {
            const int n = numberOf(line[c]);
            if (n == 0 || n > row.buttons)
                problems.push_back(name + ": line " + std::to_string(l + 1) + ", cell " + std::to_string(c + 1) +
                                   ": '" + std::string(1, line[c]) + "' is no number of a button");
            // A bad number is stored as well, so it does not also show up as a missing cell in the
            // total below.
            grid.numbers.push_back(n);
        }
    }
    // Catches what the width check cannot see, such as a whole line left out.
    if (static_cast<int>(grid.numbers.size()) != row.cells)
        problems.push_back(name + ": " + std::to_string(grid.numbers.size()) + " cells, not " +
                           std::to_string(row.cells));
    if (problems.size() != before) return std::nullopt;
    return grid;
}
