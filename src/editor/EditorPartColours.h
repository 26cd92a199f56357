#pragma once
// The 28 part colour buttons of the editor, in declaration order: dark grey, black, light grey,
// white, then dark, plain and light red, orange, yellow, green, cyan, blue, violet and pink. The
// tint is what the scene paints the button's image with; the colour a part gets is read from
// that image when the button is tapped, never from this table.
#include <array>
#include <string_view>

#include "platform/core/Math.h"

class EditorPartColours {
public:
    static constexpr int kCount = 28;

    struct Colour {
        std::string_view button;  // "darkGreyEditorButton"; its handler by the editor's rule
        engine::Color tint;
    };

    static const std::array<Colour, kCount>& Colours();
    // The index of a button field, or -1.
    static int IndexOf(std::string_view button);
};
