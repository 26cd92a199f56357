#pragma once
// Where a frame goes: nowhere (headless) or to a window. A back end draws a gathered frame; one
// with pixels can draw a frame again and read it back for a screenshot.
#include "platform/render/Draw2D.h"
#include "platform/render/RenderFrame.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual void draw(const RenderFrame& frame) = 0;
    virtual void present() {}
    virtual bool hasPixels() const { return false; }
    // The pixels of the frame drawn last (the back end may draw it again to get them).
    virtual bool readPixels(const RenderFrame& frame, PixelImage& out) { return false; }
    virtual int framesDrawn() const = 0;
};

}  // namespace engine
