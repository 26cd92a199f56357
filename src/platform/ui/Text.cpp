#include "platform/ui/Text.h"

namespace engine {

void Text::paint(DrawList2D& out, const UiPlacement& at) const {
    if (text_.empty()) return;
    Draw2DItem item;
    item.kind = Draw2DItem::Kind::Text;
    item.rect = at.drawRect(at.local, &item.rotationDeg);
    item.color = drawColor();
    item.text = text_;
    item.fontSize = fontSize_ * at.toScreen.scaleY();
    int a = static_cast<int>(align_);
    item.alignH = a % 3;
    item.alignV = 2 - a / 3;
    item.wrap = wrap_;
    out.items.push_back(std::move(item));
}

}  // namespace engine
