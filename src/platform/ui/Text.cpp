/*
 * Turns a text component into a single draw item, mapping its canvas-unit rectangle and font size
 * to screen pixels on the way.
 */
#include "platform/ui/Text.h"

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"

namespace engine {

void Text::paint(DrawList2D& out, const UiPlacement& at) const {
    if (text_.empty()) return;
    Draw2DItem item;
    item.kind = Draw2DItem::Kind::Text;
    item.rect = at.drawRect(at.local, &item.rotationDeg);
    item.color = drawColor();
    item.text = text_;
    item.fontSize = fontSize_ * at.toScreen.scaleY();
    // MiddleCenter is 4, which gives 1 and 1; UpperLeft is 0, which gives 0 and 2. Reordering
    // TextAlign would break this split.
    int a = static_cast<int>(align_);
    item.alignH = a % 3;
    item.alignV = 2 - a / 3;
    item.wrap = wrap_;
    if (shrink_ && item.rect.width > 0) {
        Font& font = Font::standard();
        if (font.ok()) {
            // A measured width of 400 in a rectangle of 200 turns size 40 into 19.4.
            const float wide = TextLayout::measure(font, text_, item.fontSize, wrap_ ? item.rect.width : 0).x;
            // Glyph sizes come in whole pixels: a little under the exact share keeps it inside.
            if (wide > item.rect.width) item.fontSize *= 0.97f * item.rect.width / wide;
        }
    }
    out.items.push_back(std::move(item));
}

}  // namespace engine
