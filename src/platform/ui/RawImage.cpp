/*
 * Draws one rectangle per call: an image when the texture has a positive size, otherwise a plain
 * quad, both in the drawing colour.
 */
#include "platform/ui/RawImage.h"

namespace engine {

void RawImage::paint(DrawList2D& out, const UiPlacement& at) const {
    Draw2DItem item;
    item.rect = at.drawRect(at.local, &item.rotationDeg);
    item.color = drawColor();
    if (texture_ && texture_->width > 0 && texture_->height > 0) {
        item.kind = Draw2DItem::Kind::Image;
        item.image = texture_;
    } else {
        item.kind = Draw2DItem::Kind::Quad;
    }
    out.items.push_back(std::move(item));
}

}  // namespace engine
