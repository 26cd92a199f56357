#pragma once
// The back end of runs without a window: frames are gathered (so counts and camera maths work)
// but nothing is drawn.
#include "platform/render/RenderBackend.h"

namespace engine {

class HeadlessBackend : public RenderBackend {
public:
    const char* name() const override { return "headless"; }
    void draw(const RenderFrame& frame) override;
    int framesDrawn() const override { return frames_; }
    size_t lastInstanceCount() const { return lastInstances_; }

private:
    int frames_ = 0;
    size_t lastInstances_ = 0;
};

}  // namespace engine
