#pragma once
// Places the glyphs of a text in a screen rectangle: explicit line breaks ("\n"), optional word
// wrap at the rectangle's width, horizontal and vertical alignment. No markup: every character is
// drawn as it is. Pixels, y growing upwards.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"

namespace engine {

class Font;

struct GlyphQuad {
    float x0, y0, x1, y1;  // bottom-left and top-right corners
    float u0, v0, u1, v1;  // atlas coordinates of the top-left and bottom-right corners
};

class TextLayout {
public:
    // The size of the laid-out block: widest line and lines times the line height.
    static Vec2 measure(Font& font, const std::string& text, float fontSize, float wrapWidth = 0);
    // Lines after breaks and wrapping, as code points.
    static std::vector<std::u32string> lines(Font& font, const std::string& text, float fontSize, float wrapWidth);
    // Glyph quads of a text item, appended to `out`.
    static void layout(Font& font, const Draw2DItem& item, std::vector<GlyphQuad>& out);

    static std::u32string decodeUtf8(const std::string& s);
    static int pixelSize(float fontSize);
};

}  // namespace engine
