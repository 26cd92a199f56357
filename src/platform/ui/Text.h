#pragma once
// A plain text (no markup) in a rectangle: font size in canvas units, colour, alignment; line
// breaks come from '\n' in the string and, when wrapping is on, at spaces where a line would
// run past the rectangle.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Behaviour<Text, Graphic> {
public:
    using ComponentKind = Text;  // found on objects by its kind bit

    Text() { raycastTarget_ = false; }

    const std::string& text() const { return text_; }
    void setText(std::string s) { text_ = std::move(s); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s > 0 ? s : 1.0f; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign a) { align_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    // A text wider than its rectangle is drawn smaller so that it fits (the font size is the
    // largest it gets).
    bool shrinkToFit() const { return shrink_; }
    void setShrinkToFit(bool on) { shrink_ = on; }

    void paint(DrawList2D& out, const UiPlacement& at) const override;

private:
    std::string text_;
    float fontSize_ = 40.0f;
    TextAlign align_ = TextAlign::MiddleCenter;
    bool wrap_ = true;
    bool shrink_ = false;
};

}  // namespace engine
