/*
 * Turns the palette's JSON into a table ordered by colour code, and builds the button, handler and
 * page names from page and index. Parse adds its findings to the caller's list and returns either
 * the full table or nothing. Colours runs it once on the shipped file, logs the findings and keeps
 * the result, which OfCode then searches by position. A colour's place is its code minus one, so
 * the order of rows in the file does not matter.
 */
#include "controller/PaintPalette.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace {

using Json = nlohmann::json;

std::string pageAndIndex(int page, int index) { return std::to_string(page) + "_" + std::to_string(index); }

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// Page 2, index 7 gives 12 + 7 = 19; page 4, index 12 gives 48, the highest code.
int PaletteColour::code() const { return (page - 1) * PaintPalette::kPerPage + index; }
std::string PaletteColour::button() const { return "colorPaint" + pageAndIndex(page, index); }
std::string PaletteColour::handler() const { return "ColorPaint" + pageAndIndex(page, index) + "_isClicked"; }
std::string PaletteColour::playerHandler() const {
    return "ColorPaint" + pageAndIndex(page, index) + "Button_isClicked";
}

std::string PaintPalette::PageName(int page) { return "colorPalette" + twoDigits(page); }
std::string PaintPalette::NextButton(int page) { return "nextPaletteButton" + twoDigits(page); }
std::string PaintPalette::PreviousButton(int page) { return "previousPaletteButton" + twoDigits(page); }

std::vector<PaletteColour> PaintPalette::Parse(std::string_view text, std::vector<std::string>& problems) {
    // The caller's list may already hold entries, so success is judged by whether it grew during
    // this call, not by whether it is empty.
    const size_t before = problems.size();
    // With false as the last argument, a syntax error gives a discarded value instead of an
    // exception.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back("palette.json: not a JSON object");
        return {};
    }
    // Reading goes on after this fault so that the rows' own faults are reported in the same run;
    // the result is empty all the same.
    if (doc.value("pages", 0) != kPages || doc.value("perPage", 0) != kPerPage)
        problems.push_back("palette.json: \"pages\" must be 4 and \"perPage\" 12");
    const auto colours = doc.find("colours");
    if (colours == doc.end() || !colours->is_array()) {
        problems.push_back("palette.json: no \"colours\" list");
        return {};
    }
    std::array<PaletteColour, kColours> byCode{};
    std::array<bool, kColours> seen{};
    for (size_t n = 0; n < colours->size(); ++n) {
        const Json& row = (*colours)[n];
        const std::string where = "palette.json: colours[" + std::to_string(n) + "]";
        if (!row.is_object() || !row.contains("page") || !row.contains("index") || !row.contains("rgb")) {
            problems.push_back(where + ": needs \"page\", \"index\" and \"rgb\"");
            continue;
        }
        const Json& page = row.at("page");
        const Json& index = row.at("index");
        const Json& rgb = row.at("rgb");
        // The integer tests stand first, so the range tests convert only values known to be
        // integers.
        if (!page.is_number_integer() || !index.is_number_integer() || page.get<int>() < 1 ||
            page.get<int>() > kPages || index.get<int>() < 1 || index.get<int>() > kPerPage) {
            problems.push_back(where + ": page must be 1 to 4 and index 1 to 12");
            continue;
        }
        PaletteColour c;
        c.page = page.get<int>();
        c.index = index.get<int>();
        if (!rgb.is_array() || rgb.size() != 3) {
            problems.push_back(where + ": \"rgb\" must hold three numbers");
            continue;
        }
        float channels[3] = {};
        bool inRange = true;
        for (size_t k = 0; k < 3; ++k) {
            // Each decimal becomes its nearest single-precision value.
            if (!rgb[k].is_number() || !std::isfinite(rgb[k].get<double>())) {
                inRange = false;
                break;
            }
            channels[k] = static_cast<float>(rgb[k].get<double>());
            // Tested after the conversion to float, so the limits hold for the value that is
            // stored.
            if (channels[k] < 0.0f || channels[k] > 1.0f) inRange = false;
        }
        if (!inRange) {
            problems.push_back(where + ": each channel must be a number from 0 to 1");
            continue;
        }
        c.rgb = {channels[0], channels[1], channels[2], 1.0f};
        // The page and index checks above keep the code within 1 to 48, so the slot stays within 0
        // to 47 in both arrays.
        const size_t slot = static_cast<size_t>(c.code() - 1);
        if (seen[slot]) {
            problems.push_back(where + ": page " + std::to_string(c.page) + " index " + std::to_string(c.index) +
                               " comes twice");
            continue;
        }
        seen[slot] = true;
        byCode[slot] = c;
    }
    // A rejected row leaves its slot unmarked, so unless another row fills it, its code is
    // reported here as well.
    for (size_t slot = 0; slot < seen.size(); ++slot)
        if (!seen[slot]) problems.push_back("palette.json: no colour of code " + std::to_string(slot + 1));
    if (problems.size() != before) return {};
    return {byCode.begin(), byCode.end()};
}

const std::vector<PaletteColour>& PaintPalette::Colours() {
    // Set up on the first call only: the file is read and its faults logged once, and an empty
    // result stays for the rest of the run.
    static const std::vector<PaletteColour> colours = [] {
        std::vector<std::string> problems;
        std::vector<PaletteColour> read;
        if (auto text = engine::TextAssets::read("paint/palette.json"))
            read = Parse(*text, problems);
        else
            problems.push_back("paint/palette.json: missing from the content folder");
        for (const std::string& p : problems) engine::Log::error("paint palette: " + p);
        return read;
    }();
    return colours;
}

const PaletteColour* PaintPalette::OfCode(int code) {
    const std::vector<PaletteColour>& all = Colours();
    // Compares with the table's real size, not kColours, so an empty palette gives null for every
    // code.
    if (code < 1 || code > static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<size_t>(code - 1)];
}
