#pragma once
// A rectangle showing pixels made at run time (the device camera's frame, a generated picture).
// Without a texture it shows its colour.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Graphic.h"

namespace engine {

class RawImage : public Behaviour<RawImage, Graphic> {
public:
    using ComponentKind = RawImage;  // found on objects by its kind bit

    const std::shared_ptr<PixelImage>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<PixelImage> t) { texture_ = std::move(t); }

    void paint(DrawList2D& out, const UiPlacement& at) const override;

private:
    std::shared_ptr<PixelImage> texture_;
};

}  // namespace engine
