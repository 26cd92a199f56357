// The shipped 48-colour palette: every colour exactly the single-precision value of its decimal,
// in code order with its names; and the reader's refusal of a faulty palette file.
#include <gtest/gtest.h>

#include <array>

#include "controller/PaintPalette.h"

namespace {

// One row of the table below, which is compared with the palette by position. A row out of place
// would therefore fail even if its values were right.
struct Expected {
    int page, index;
    float r, g, b;
};

// The palette as published: the float literals are the nearest single-precision values.
constexpr std::array<Expected, 48> kPublished = {{
    {1, 1, 0.99f, 0.5f, 0.5f},
    {1, 2, 0.996f, 0.996f, 0.498f},
    {1, 3, 0.5058f, 1, 0.5058f},
    {1, 4, 0.0039f, 0.9921f, 0.5019f},
    {1, 5, 0.498f, 1, 0.996f},
    {1, 6, 0, 0.5019f, 1},
    {1, 7, 1, 0, 0},
    {1, 8, 1, 1, 0},
    {1, 9, 0.5019f, 0.9921f, 0},
    {1, 10, 0.0156f, 0.9882f, 0.2431f},
    {1, 11, 0, 1, 1},
    {1, 12, 0, 0.5019f, 0.749f},
    {2, 1, 0.996f, 0.4941f, 0.749f},
    {2, 2, 0.9843f, 0.4941f, 0.9882f},
    {2, 3, 0.5019f, 0.2509f, 0.2509f},
    {2, 4, 0.996f, 0.498f, 0.2509f},
    {2, 5, 0, 1, 0},
    {2, 6, 0, 0.498f, 0.5019f},
    {2, 7, 0.5098f, 0.5098f, 0.7647f},
    {2, 8, 1, 0, 1},
    {2, 9, 0.4941f, 0, 0},
    {2, 10, 1, 0.4901f, 0},
    {2, 11, 0, 0.498f, 0.0039f},
    {2, 12, 0, 0.498f, 0.247f},
    {3, 1, 0, 0.2392f, 0.4784f},
    {3, 2, 0.5019f, 0.498f, 0.9921f},
    {3, 3, 0.5019f, 0, 0.247f},
    {3, 4, 0.996f, 0.0078f, 0.5019f},
    {3, 5, 0.256f, 0, 0},
    {3, 6, 0.5019f, 0.2509f, 0},
    {3, 7, 0, 0, 1},
    {3, 8, 0, 0, 0.6274f},
    {3, 9, 0.5058f, 0, 0.5019f},
    {3, 10, 0.498f, 0, 0.996f},
    {3, 11, 0, 0, 0},
    {3, 12, 0.498f, 0.498f, 0},
    {4, 1, 0, 0.2549f, 0.0039f},
    {4, 2, 0, 0.2449f, 0.2588f},
    {4, 3, 0, 0, 0.468f},
    {4, 4, 0, 0, 0.2509f},
    {4, 5, 0.2509f, 0, 0.2431f},
    {4, 6, 0.2431f, 0, 0.5058f},
    {4, 7, 0.5019f, 0.5019f, 0.2491f},
    {4, 8, 0.498f, 0.498f, 0.498f},
    {4, 9, 0.247f, 0.498f, 0.498f},
    {4, 10, 0.7529f, 0.7529f, 0.7529f},
    {4, 11, 0.42f, 0, 0.41f},
    {4, 12, 0.6823f, 0.7882f, 0.8941f},
}};

TEST(PaintPaletteContent, EveryColourIsItsPublishedValueInSinglePrecision) {
    const std::vector<PaletteColour>& colours = PaintPalette::Colours();
    // Must stop the test on a mismatch: the loop takes its bound from the palette but also indexes
    // kPublished, which has exactly 48 rows.
    ASSERT_EQ(colours.size(), 48u);
    for (size_t i = 0; i < colours.size(); ++i) {
        const PaletteColour& c = colours[i];
        const Expected& e = kPublished[i];
        SCOPED_TRACE(c.button());
        EXPECT_EQ(c.page, e.page);
        EXPECT_EQ(c.index, e.index);
        // Codes run from 1 through the pages, 12 to a page. Row i = 18 is page 2, index 7, so its
        // code is 12 + 7 = 19.
        EXPECT_EQ(c.code(), static_cast<int>(i) + 1);
        // Compared for exact equality with no tolerance, and with an alpha of 1, which the table
        // does not list.
        EXPECT_EQ(c.rgb, (engine::Color{e.r, e.g, e.b, 1}));
    }
    // Not multiples of 1/255: colour 4 is not (1, 253, 128) / 255.
    EXPECT_NE(PaintPalette::OfCode(4)->rgb.r, 1.0f / 255.0f);
    EXPECT_EQ(PaintPalette::OfCode(19)->button(), "colorPaint2_7");
    EXPECT_EQ(PaintPalette::OfCode(19)->handler(), "ColorPaint2_7_isClicked");
    EXPECT_EQ(PaintPalette::OfCode(19)->playerHandler(), "ColorPaint2_7Button_isClicked");
    // The valid codes are 1 to 48. The first code past either end gives null, so a caller has to
    // test the result before using it.
    EXPECT_EQ(PaintPalette::OfCode(49), nullptr);
    EXPECT_EQ(PaintPalette::OfCode(0), nullptr);
}

TEST(PaintPaletteContent, AFaultyFileGivesNoColoursAndNamesItsFault) {
    // Wraps rows in an otherwise valid file, so that a case only has to spell out the rows it
    // changes.
    auto file = [](const std::string& rows) { return R"({"pages": 4, "perPage": 12, "colours": [)" + rows + "]}"; };
    std::string all;
    // Builds all 48 rows in code order, joined by commas. Each gets the same grey, since the cases
    // are about the form of the file and not its colours.
    for (const Expected& e : kPublished)
        all += (all.empty() ? "" : ",") + std::string(R"({"page": )") + std::to_string(e.page) + R"(, "index": )" +
               std::to_string(e.index) + R"(, "rgb": [0.5, 0.5, 0.5]})";
    std::vector<std::string> none;
    // The unchanged file has to read in full first; otherwise a refusal below could come from the
    // helper text and not from the fault put in.
    ASSERT_EQ(PaintPalette::Parse(file(all), none).size(), 48u) << ::testing::PrintToString(none);

    // Has to equal the first row of `all` character for character, because its length is used to
    // cut that row off. The + 1 in the cuts also removes the comma after it, leaving rows 2 to 48.
    const std::string firstRow = R"({"page": 1, "index": 1, "rgb": [0.5, 0.5, 0.5]})";
    struct Case {
        const char* what;
        std::string text;
        // A piece of the expected message, not the whole of it, so the rest of the wording may
        // change freely.
        const char* fault;
    };
    // Two ways of breaking the file are used. A bad row takes the place of the first one, which
    // keeps the count at 48, or an extra row is appended as a 49th. The missing colour is simply
    // the first row cut off.
    const Case cases[] = {
        {"not JSON", "{", "not a JSON object"},
        {"a colour missing", file(all.substr(firstRow.size() + 1)), "no colour of code 1"},
        {"a colour twice", file(all + "," + firstRow), "comes twice"},
        {"a channel above 1", file(R"({"page": 1, "index": 1, "rgb": [1.5, 0, 0]},)" + all.substr(firstRow.size() + 1)),
         "from 0 to 1"},
        {"a page beyond 4", file(all + R"(,{"page": 5, "index": 1, "rgb": [0, 0, 0]})"), "page must be"},
        {"two channels", file(R"({"page": 1, "index": 1, "rgb": [1, 0]},)" + all.substr(firstRow.size() + 1)),
         "three numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> problems;
        // One bad row refuses the whole file: the 47 good rows are not returned either.
        EXPECT_TRUE(PaintPalette::Parse(c.text, problems).empty());
        ASSERT_FALSE(problems.empty());
        bool named = false;
        // It is enough that one of the problems contains the text, so a fault may lead to further
        // messages without failing the case.
        for (const std::string& p : problems) named = named || p.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << ::testing::PrintToString(problems);
    }
}

// Pages count from 1, so a plain remainder by 4 would not do: page 4 leads on to 1 and page 1 back
// to 4, with 0 never a page.
TEST(PaintPaletteContent, PagesWrapAroundBothWays) {
    EXPECT_EQ(PaintPalette::NextPage(4), 1);
    EXPECT_EQ(PaintPalette::PreviousPage(1), 4);
    EXPECT_EQ(PaintPalette::NextPage(2), 3);
    EXPECT_EQ(PaintPalette::PreviousPage(3), 2);
}

}  // namespace
