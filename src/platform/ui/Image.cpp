#include "platform/ui/Image.h"

namespace engine {

void Image::setFillAmount(float f) { fill_ = f >= 0 ? (f > 1 ? 1.0f : f) : 0.0f; }  // NaN reads as 0

ScreenRect Image::filledPart(const ScreenRect& full, float fill, UiDirection d) {
    ScreenRect r = full;
    switch (d) {
        case UiDirection::LeftToRight: r.width *= fill; break;
        case UiDirection::RightToLeft:
            r.x += full.width * (1 - fill);
            r.width *= fill;
            break;
        case UiDirection::BottomToTop: r.height *= fill; break;
        case UiDirection::TopToBottom:
            r.y += full.height * (1 - fill);
            r.height *= fill;
            break;
    }
    return r;
}

void Image::paint(DrawList2D& out, const UiPlacement& at) const {
    if (fill_ <= 0) return;
    Draw2DItem item;
    item.kind = Draw2DItem::Kind::Quad;
    // The cut is made here, in the image's own frame, so every direction and rotation agree.
    item.rect = at.drawRect(filledPart(at.local, fill_, direction_), &item.rotationDeg);
    item.color = drawColor();
    item.fillAmount = 1.0f;
    out.items.push_back(std::move(item));
}

}  // namespace engine
