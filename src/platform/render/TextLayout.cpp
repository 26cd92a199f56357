/*
 * Turns a UTF-8 text into lines of code points and then into positioned glyph quads. lines()
 * decodes, splits and wraps; measure() and layout() both build on it and on pixelSize(), so a
 * measured block matches the drawn one. Widths are sums of glyph advances at the rounded pixel
 * size, asked from the font each time.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"

namespace engine {

int TextLayout::pixelSize(float fontSize) {
    // Written as a negation so that NaN ends here too, along with zero and negative sizes. Of the
    // others, 17.6 becomes 18, and 0.3 rounds to 0 and is raised to 1.
    if (!(fontSize > 0)) return 1;
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512);
}

std::u32string TextLayout::decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    // The smallest code point that needs 0, 1, 2 or 3 continuation bytes. The bytes C0 80 decode
    // to 0, below 0x80, and are refused as overlong.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        }
        // extra is still 0 for a stray continuation byte; the second test refuses a sequence cut
        // off by the end of the text.
        bool good = extra > 0 && i + extra < n;
        for (size_t k = 1; good && k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                good = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Bad, overlong and surrogate sequences each show one replacement character.
        if (!good || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a good character right behind it is still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

static float advanceOf(Font& font, const std::u32string& s, size_t from, size_t to, int px) {
    float w = 0;
    for (size_t i = from; i < to; ++i) w += font.glyph(s[i], px).advance;
    return w;
}

std::vector<std::u32string> TextLayout::lines(Font& font, const std::string& text, float fontSize, float wrapWidth) {
    const int px = pixelSize(fontSize);
    std::u32string all = decodeUtf8(text);
    std::vector<std::u32string> out;
    size_t start = 0;
    // The test includes the end of the text, so an empty text gives one empty line and "a\n" gives
    // two lines.
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string line = all.substr(start, end - start);
        if (!line.empty() && line.back() == U'\r') line.pop_back();
        if (wrapWidth > 0 && advanceOf(font, line, 0, line.size(), px) > wrapWidth) {
            // Greedy wrap at spaces; a word wider than the line stays whole on its own line.
            size_t lineStart = 0;
            while (lineStart < line.size()) {
                size_t best = std::u32string::npos;
                float w = 0;
                size_t i = lineStart;
                for (; i < line.size(); ++i) {
                    if (line[i] == U' ' && i > lineStart) best = i;
                    w += font.glyph(line[i], px).advance;
                    // With every glyph 10 wide and a wrap width of 50, "abc def" passes the limit
                    // at the e and breaks at the space, index 3. If no space has been seen yet the
                    // scan runs on to the next one.
                    if (w > wrapWidth && best != std::u32string::npos) break;
                }
                if (i >= line.size()) {
                    out.push_back(line.substr(lineStart));
                    break;
                }
                out.push_back(line.substr(lineStart, best - lineStart));
                // best lies beyond lineStart, so each round moves forward; the spaces at the break
                // belong to neither line.
                lineStart = best;
                while (lineStart < line.size() && line[lineStart] == U' ') ++lineStart;
            }
        } else {
            out.push_back(std::move(line));
        }
        if (end == all.size()) break;
        start = end + 1;
    }
    return out;
}

Vec2 TextLayout::measure(Font& font, const std::string& text, float fontSize, float wrapWidth) {
    const int px = pixelSize(fontSize);
    auto ls = lines(font, text, fontSize, wrapWidth);
    float w = 0;
    for (const auto& l : ls) w = std::max(w, advanceOf(font, l, 0, l.size(), px));
    return {w, static_cast<float>(ls.size()) * font.metrics(px).lineHeight};
}

void TextLayout::layout(Font& font, const Draw2DItem& item, std::vector<GlyphQuad>& out) {
    if (item.text.empty()) return;
    const int px = pixelSize(item.fontSize);
    const Font::Metrics m = font.metrics(px);
    const ScreenRect& r = item.rect;
    auto ls = lines(font, item.text, item.fontSize, item.wrap ? r.width : 0);
    const float blockH = static_cast<float>(ls.size()) * m.lineHeight;
    // The upper edge of the block, with y growing upwards. For a rectangle from 0 to 100 and a
    // block 40 high, it is 100 for alignV 2, 40 for 0 and 70 for other values.
    float top = item.alignV == 2 ? r.y + r.height : item.alignV == 0 ? r.y + blockH : r.y + (r.height + blockH) * 0.5f;
    for (size_t li = 0; li < ls.size(); ++li) {
        const std::u32string& line = ls[li];
        float w = advanceOf(font, line, 0, line.size(), px);
        float x = item.alignH == 0 ? r.x : item.alignH == 2 ? r.x + r.width - w : r.x + (r.width - w) * 0.5f;
        // Baseline and pen start are rounded to whole pixels.
        float baseline = std::round(top - m.ascender - static_cast<float>(li) * m.lineHeight);
        float pen = std::round(x);
        for (char32_t cp : line) {
            Font::Glyph g = font.glyph(cp, px);
            // A glyph that is not placed gives no quad but still moves the pen.
            if (g.placed) {
                float x0 = pen + static_cast<float>(g.bearingX);
                float y1 = baseline + static_cast<float>(g.bearingY);
                out.push_back({x0, y1 - static_cast<float>(g.height), x0 + static_cast<float>(g.width), y1, g.u0, g.v0,
                               g.u1, g.v1});
            }
            pen += g.advance;
        }
    }
}

}  // namespace engine
