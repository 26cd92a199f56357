/*
 * Checks how text is measured, broken into lines, placed in a rectangle and decoded from UTF-8,
 * using the standard font. Sizes are compared with the font's own metrics or with other
 * measurements, within tolerances, so few checks rest on exact glyph shapes. For alignment,
 * place() lays out one text item into glyph quads and bounds() folds them into one box.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"

using namespace engine;

namespace {

struct Texts : ::testing::Test {
    Font& font = Font::standard();
    // A fatal failure here keeps the test body from running without a usable font.
    void SetUp() override { ASSERT_TRUE(font.ok()) << font.error(); }

    // The tests pass h as 0 left, 1 centre, 2 right, and v as 0 bottom, 1 middle, 2 top.
    std::vector<GlyphQuad> place(const std::string& text, ScreenRect r, int h, int v, bool wrap = true) {
        Draw2DItem it;
        it.kind = Draw2DItem::Kind::Text;
        it.text = text;
        it.rect = r;
        it.fontSize = 30;
        it.alignH = h;
        it.alignV = v;
        it.wrap = wrap;
        std::vector<GlyphQuad> out;
        TextLayout::layout(font, it, out);
        return out;
    }
};

struct Box {
    // Starts inside out, so the first quad replaces all four values. With no quads it stays that
    // way.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Box bounds(const std::vector<GlyphQuad>& q) {
    Box b;
    for (const GlyphQuad& g : q) {
        b.x0 = std::min(b.x0, g.x0);
        b.y0 = std::min(b.y0, g.y0);
        b.x1 = std::max(b.x1, g.x1);
        b.y1 = std::max(b.y1, g.y1);
    }
    return b;
}

TEST_F(Texts, MeasuresLinesAndBreaks) {
    const float line = font.metrics(30).lineHeight;
    Vec2 one = TextLayout::measure(font, "W", 30), two = TextLayout::measure(font, "WW", 30);
    EXPECT_GT(one.x, 10);
    EXPECT_NEAR(two.x, 2 * one.x, 0.01f);
    EXPECT_NEAR(one.y, line, 0.01f);
    EXPECT_NEAR(TextLayout::measure(font, "ab\ncd\n", 30).y, 3 * line, 0.01f) << "a trailing break is an empty line";
    EXPECT_GT(TextLayout::measure(font, "W", 60).x, one.x * 1.8f);
    // Markup is text like any other.
    EXPECT_GT(TextLayout::measure(font, "<b>x</b>", 30).x, TextLayout::measure(font, "x", 30).x * 4);
}

TEST_F(Texts, WrapsAtSpacesWithinTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    auto lines = TextLayout::lines(font, text, 30, 200);
    ASSERT_GT(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_NE(l.front(), U' ');
        // Narrowing each character to a char works because the text is plain ASCII.
        EXPECT_LE(TextLayout::measure(font, std::string(l.begin(), l.end()), 30).x, 200);
    }
    EXPECT_EQ(TextLayout::lines(font, text, 30, 0).size(), 1u) << "no width, no wrapping";
    auto longWord = TextLayout::lines(font, "a verylongwordthatcannotfit b", 30, 100);
    // The lines are "a", the long word and "b".
    EXPECT_EQ(longWord.size(), 3u) << "a word wider than the line stays whole";
}

TEST_F(Texts, AlignsInsideTheRectangle) {
    // Spans x 100 to 500 and y 100 to 300, with its centre at (300, 200). Since y grows upwards,
    // the top edge is 300.
    const ScreenRect r{100, 100, 400, 200};
    Box left = bounds(place("Hello", r, 0, 2));
    Box right = bounds(place("Hello", r, 2, 0));
    Box mid = bounds(place("Hello", r, 1, 1));
    EXPECT_NEAR(left.x0, 100, 4);
    EXPECT_NEAR(left.y1, 300, 10) << "top";
    EXPECT_LE(left.y1, 300);
    EXPECT_NEAR(right.x1, 500, 4);
    EXPECT_GE(right.y0, 100);
    EXPECT_NEAR(right.y0, 100, 12) << "bottom";
    EXPECT_NEAR((mid.x0 + mid.x1) / 2, 300, 3);
    EXPECT_NEAR((mid.y0 + mid.y1) / 2, 200, 8);
    // Two lines: the second sits one line lower.
    Box first = bounds(place("H", r, 0, 2)), second = bounds(place("\nH", r, 0, 2));
    // The second line has the smaller y, so the difference is positive; the tolerance allows about
    // one pixel.
    EXPECT_NEAR(first.y0 - second.y0, font.metrics(30).lineHeight, 1.01f);
    EXPECT_TRUE(place("   ", r, 1, 1).empty()) << "blanks draw nothing";
}

TEST(Utf8, DecodesAndReplacesBadSequences) {
    struct Case {
        const char* in;
        std::u32string out;
    };
    // A bad byte gives one U+FFFD and decoding resumes at the next byte. So "(" survives after a
    // lone lead byte, and a surrogate's three bytes give three marks.
    const Case cases[] = {
        {"abc", U"abc"},
        {"h\xC3\xA9", U"h\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"\xC3", U"\uFFFD"},                      // cut short at the end
        {"\xC3(", U"\uFFFD("},                    // continuation missing
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::decodeUtf8(c.in), c.out) << c.in;
}

}  // namespace
